#include "app/faces/glyph.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/core/number_format.h"
#include "app/faces/path_builder.h"

namespace velmora {
namespace {

constexpr double STROKE_PER_SIZE = 0.13;
constexpr int STAR_DECIMALS = 2;

// Stroked glyphs are outlines sharing one stroke; filled glyphs are one filled shape.
enum class GlyphPaint : std::uint8_t { stroked, filled };

void drawHalfSunAndHorizon(Pen& pen) {
  pen.line({-1, 0.55}, {1, 0.55});
  pen.path("M -0.55 0.55 A 0.55 0.55 0 0 1 0.55 0.55");
}

void drawKey(Pen& pen, double bitSide) {
  pen.circle({0, -0.55}, 0.3);
  pen.line({0, -0.25}, {0, 0.85});
  pen.line({0, 0.5}, {bitSide, 0.5});
  pen.line({0, 0.8}, {bitSide, 0.8});
}

// The crescent's outer edge is the left half of the circle of radius 0.9; its inner edge
// is half an ellipse 0.4 wide between the same horns, so the crescent is half a radius
// thick at its middle and clearly visible from the smallest list icons up.
void drawMoon(Pen& pen) { pen.path("M 0 -0.9 A 0.9 0.9 0 0 0 0 0.9 A 0.4 0.9 0 0 1 0 -0.9 Z"); }

void drawStar(Pen& pen) {
  std::vector<Point> points;
  for (int k = 0; k < 8; ++k) {
    const double angle = (k * 45 - 90) * std::numbers::pi / 180;
    const double radius = k % 2 == 0 ? 0.95 : 0.4;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  pen.polygon(points, {}, {}, STAR_DECIMALS);
}

struct GlyphDrawing {
  std::string_view kind;
  GlyphPaint paint;
  void (*draw)(Pen&);
};

constexpr std::array GLYPHS{
    GlyphDrawing{"cross", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({0, -1}, {0, 1});
                   pen.line({-0.6, -0.25}, {0.6, -0.25});
                 }},
    GlyphDrawing{"sunrise", GlyphPaint::stroked,
                 [](Pen& pen) {
                   drawHalfSunAndHorizon(pen);
                   pen.line({0, -0.95}, {0, -0.5});
                   pen.line({-0.85, -0.35}, {-0.55, -0.1});
                   pen.line({0.85, -0.35}, {0.55, -0.1});
                 }},
    GlyphDrawing{"sunset", GlyphPaint::stroked,
                 [](Pen& pen) {
                   drawHalfSunAndHorizon(pen);
                   pen.line({0, -0.5}, {0, -0.95});
                   pen.line({-0.95, -0.55}, {-0.6, -0.55});
                   pen.line({0.6, -0.55}, {0.95, -0.55});
                 }},
    GlyphDrawing{"moon", GlyphPaint::filled, drawMoon},
    GlyphDrawing{"snow", GlyphPaint::stroked,
                 [](Pen& pen) {
                   for (int k = 0; k < 6; ++k) {
                     const double angle = k * std::numbers::pi / 3;
                     pen.line({0, 0}, {0.85 * std::cos(angle), 0.85 * std::sin(angle)});
                   }
                 }},
    GlyphDrawing{"leaf", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M 0 0.9 Q 0.95 0.1 0 -0.9 Q -0.95 0.1 0 0.9 Z");
                   pen.line({0, 0.7}, {0, -0.5});
                 }},
    // A shoot with two young leaves, for spring (the single leaf is autumn's).
    GlyphDrawing{"sprout", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({0, 0.9}, {0, -0.2});
                   pen.path("M 0 -0.2 Q -0.85 -0.25 -0.8 -0.9 Q -0.1 -0.85 0 -0.2 Z");
                   pen.path("M 0 0.2 Q 0.85 0.15 0.8 -0.5 Q 0.1 -0.45 0 0.2 Z");
                 }},
    GlyphDrawing{"star", GlyphPaint::filled, drawStar},
    GlyphDrawing{"flame", GlyphPaint::filled,
                 [](Pen& pen) {
                   pen.path("M 0 -1 C 0.75 -0.3 0.55 0.9 0 1 C -0.55 0.9 -0.75 -0.3 0 -1 Z");
                 }},
    GlyphDrawing{"sun", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.circle({0, 0}, 0.45);
                   for (int k = 0; k < 8; ++k) {
                     const double angle = k * std::numbers::pi / 4;
                     const double c = std::cos(angle);
                     const double s = std::sin(angle);
                     pen.line({0.7 * c, 0.7 * s}, {0.98 * c, 0.98 * s});
                   }
                 }},
    GlyphDrawing{"keys", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.turned(Turn{-30}, [](Pen& key) { drawKey(key, 0.4); });
                   pen.turned(Turn{30}, [](Pen& key) { drawKey(key, -0.4); });
                 }},
    GlyphDrawing{"saltire", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({-0.85, -0.85}, {0.85, 0.85});
                   pen.line({0.85, -0.85}, {-0.85, 0.85});
                 }},
    GlyphDrawing{"shell", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.9 0.35 Q -0.9 -0.85 0 -0.85 Q 0.9 -0.85 0.9 0.35 Z");
                   for (double u : {-0.6, -0.3, 0.0, 0.3, 0.6}) {
                     pen.line({0.85 * u, 0.3}, {u, -0.78});
                   }
                 }},
    GlyphDrawing{"chalice", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.55 -0.6 Q 0 0.35 0.55 -0.6");
                   pen.line({-0.55, -0.6}, {0.55, -0.6});
                   pen.line({0, 0.1}, {0, 0.65});
                   pen.line({-0.5, 0.85}, {0.5, 0.85});
                 }},
    GlyphDrawing{"breadcross", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({0, -0.9}, {0, 0.2});
                   pen.line({-0.5, -0.5}, {0.5, -0.5});
                   pen.circle({-0.45, 0.6}, 0.32);
                   pen.circle({0.45, 0.6}, 0.32);
                 }},
    GlyphDrawing{"knife", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.7 0.7 L 0.2 -0.2 Q 0.7 -0.7 0.5 0 L -0.4 0.85 Z");
                   pen.line({-0.7, 0.7}, {-0.9, 0.9});
                 }},
    GlyphDrawing{"square", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({-0.7, -0.7}, {-0.7, 0.7});
                   pen.line({-0.7, 0.7}, {0.7, 0.7});
                   pen.line({-0.4, -0.4}, {-0.4, 0.4});
                   pen.line({-0.4, 0.4}, {0.4, 0.4});
                 }},
    GlyphDrawing{"purse", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.6 -0.3 Q 0 -0.7 0.6 -0.3 Q 0.85 0.7 0 0.8 Q -0.85 0.7 -0.6 -0.3 Z");
                   pen.line({-0.45, -0.42}, {0.45, -0.42});
                 }},
    GlyphDrawing{"saw", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({-0.85, -0.2}, {0.85, -0.2});
                   pen.path(
                       "M -0.85 0.1 L -0.6 -0.2 L -0.35 0.1 L -0.1 -0.2 L 0.15 0.1 L 0.4 -0.2 "
                       "L 0.65 0.1");
                   pen.line({0.85, -0.2}, {0.85, -0.6});
                 }},
    GlyphDrawing{"boat", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.85 0.2 Q 0 0.85 0.85 0.2 Z");
                   pen.line({0, 0.4}, {0, -0.8});
                   pen.path("M 0 -0.8 L 0.55 -0.4 L 0 -0.1 Z");
                 }},
    GlyphDrawing{"fish", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.path("M -0.85 0 Q 0 -0.6 0.55 0 Q 0 0.6 -0.85 0 Z");
                   pen.path("M 0.5 0 L 0.9 -0.4 M 0.5 0 L 0.9 0.4");
                 }},
    GlyphDrawing{"axe", GlyphPaint::stroked,
                 [](Pen& pen) {
                   pen.line({0.35, -0.85}, {-0.3, 0.85});
                   pen.path("M 0.1 -0.8 Q 0.9 -0.6 0.6 0.05 Q 0.3 -0.2 0.1 -0.2 Z");
                 }},
};

constexpr auto GLYPH_KINDS = [] {
  std::array<std::string_view, GLYPHS.size()> kinds{};
  for (std::size_t i = 0; i < GLYPHS.size(); ++i) kinds[i] = GLYPHS[i].kind;
  return kinds;
}();

}  // namespace

void Glyph(DisplayList& out, std::string_view kind, double x, double y, double size,
           std::string_view color) {
  const auto glyph = std::find_if(GLYPHS.begin(), GLYPHS.end(),
                                  [&](const GlyphDrawing& drawing) { return drawing.kind == kind; });
  if (glyph == GLYPHS.end()) return;
  Pen pen(Placement{{x, y}, size / 2});
  glyph->draw(pen);
  DisplayList shapes = pen.take();
  if (glyph->paint == GlyphPaint::filled) {
    out.push_back(std::move(shapes.front()));
    out.back().paint.fill = std::string(color);
    return;
  }
  out.push_back({Group{std::move(shapes)},
                 Paint{.fill = "none",
                       .stroke = std::string(color),
                       .strokeWidth = roundTo(size * STROKE_PER_SIZE, 2),
                       .strokeLinecap = LineCap::round,
                       .strokeLinejoin = LineJoin::round}});
}

std::span<const std::string_view> glyphKinds() { return GLYPH_KINDS; }

}  // namespace velmora
