#pragma once
// The display list: a drawing as plain data. Each element is one primitive with its own
// paint, transform and optional tap action; renderers (the SVG writer, the page's view
// tree) visit the primitives with std::visit. Coordinates are canvas units.
//
// Sections: paint, pick events, primitives, elements (transforms: transform.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/faces/point.h"
#include "app/faces/transform.h"

namespace velmora {

// ---- Paint -------------------------------------------------------------------------

enum class LineCap : std::uint8_t { unset, butt, round };
enum class LineJoin : std::uint8_t { unset, round };

// The paint attributes of an element. Unset attributes are inherited from the enclosing
// group (a group's stroke attributes are shared by its children) or take the renderer's
// defaults (fill black, no stroke).
struct Paint {
  std::string fill{};    // a palette colour, "none", or empty for unset
  std::string stroke{};  // a palette colour, or empty for unset
  std::optional<double> strokeWidth{};
  LineCap strokeLinecap = LineCap::unset;
  LineJoin strokeLinejoin = LineJoin::unset;
  std::vector<double> strokeDasharray{};  // empty: a solid stroke
  double opacity = 1;

  friend bool operator==(const Paint&, const Paint&) = default;
};

// ---- Pick events ---------------------------------------------------------------------

// Which part of the dial a tap landed on.
enum class PickType : std::uint8_t { season, month, fest, date, week, prayer, face };

// "season", "month", "fest", "date", "week", "prayer" or "face".
std::string_view pickTypeName(PickType type);

// What a tap on an element reports: the type and, for "season" the season key and for
// "fest" the festival key (empty otherwise).
struct PickEvent {
  PickType type = PickType::face;
  std::string key{};

  friend bool operator==(const PickEvent&, const PickEvent&) = default;
};

// Whether taps on an element reach it or pass through to what lies beneath.
enum class Taps : std::uint8_t { receive, passThrough };

// ---- Primitives ----------------------------------------------------------------------

struct Element;

// A drawing: elements from bottom to top.
using DisplayList = std::vector<Element>;

struct Circle {
  double cx = 0, cy = 0, r = 0;

  friend bool operator==(const Circle&, const Circle&) = default;
};

struct Ellipse {
  double cx = 0, cy = 0, rx = 0, ry = 0;

  friend bool operator==(const Ellipse&, const Ellipse&) = default;
};

// Elements drawn together under the group's transform, opacity and shared paint.
struct Group {
  DisplayList children{};

  friend bool operator==(const Group&, const Group&) = default;
};

struct Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  friend bool operator==(const Line&, const Line&) = default;
};

// SVG path data (M, L, Q, C, A, Z and the relative l, q, c), made with PathBuilder.
struct Path {
  std::string d{};

  friend bool operator==(const Path&, const Path&) = default;
};

struct Polygon {
  std::vector<Point> points{};

  friend bool operator==(const Polygon&, const Polygon&) = default;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0, rx = 0, ry = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class FontWeight : std::uint16_t { regular = 400, medium = 500, semibold = 600, bold = 700 };

// Where the text sits vertically on its point: centred on it, or standing on it.
enum class TextBaseline : std::uint8_t { central, alphabetic };

// One line of text, always centred horizontally on x; drawn in the renderer's default
// font. letterSpacing is in canvas units (0: none).
struct Text {
  double x = 0, y = 0;
  std::string content{};
  double fontSize = 0;
  FontWeight fontWeight = FontWeight::regular;
  double letterSpacing = 0;
  TextBaseline baseline = TextBaseline::central;

  friend bool operator==(const Text&, const Text&) = default;
};

using Shape = std::variant<Circle, Ellipse, Group, Line, Path, Polygon, Rect, Text>;

// ---- Elements ------------------------------------------------------------------------

// One drawn thing: a primitive with its paint, its transform and, when a tap on it means
// something, the pick event it reports. A tap reports the event of the innermost element
// that has one.
struct Element {
  Shape shape{};
  Paint paint{};
  Transform transform{};
  std::optional<PickEvent> pick{};
  Taps taps = Taps::receive;

  friend bool operator==(const Element&, const Element&) = default;
};

}  // namespace velmora
