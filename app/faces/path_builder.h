#pragma once
// The one pen for drawings made in their own units (glyphs, illustrations): where their
// units land on the canvas, path data built command by command, and the primitives placed
// into a display list, with a paired part drawn once and again mirrored.
//
// Sections: placement, path data, the pen.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/number_format.h"
#include "app/faces/display_list.h"
#include "app/faces/point.h"

namespace velmora {

// ---- Placement -----------------------------------------------------------------------

// Where a drawing made in its own units (x right, y down) lands on the canvas: its point
// (u, v) at origin + unit × (u, v). The default places canvas units as they are.
struct Placement {
  Point origin{};
  double unit = 1;

  Point at(Point point) const { return {origin.x + point.x * unit, origin.y + point.y * unit}; }
  Point offset(Point delta) const { return {delta.x * unit, delta.y * unit}; }
};

// ---- Path data -----------------------------------------------------------------------

enum class ArcSize : std::uint8_t { small, large };
enum class ArcSweep : std::uint8_t { counterClockwise, clockwise };

// Writes "M500 10 A490 490 0 0 1 846.48 153.52 L … Z": each command letter followed by
// its numbers, separated by single spaces. Points and radii are given in the drawing's
// units and written placed; relative commands (lineBy, quadBy, cubicBy) take offsets from
// the current point.
class PathBuilder {
 public:
  explicit PathBuilder(int decimals = DEFAULT_DECIMALS) : decimals_(decimals) {}
  explicit PathBuilder(Placement placement, int decimals = DEFAULT_DECIMALS)
      : placement_(placement), decimals_(decimals) {}

  PathBuilder& moveTo(Point point);
  PathBuilder& lineTo(Point point);
  PathBuilder& quadTo(Point control, Point end);
  PathBuilder& cubicTo(Point control1, Point control2, Point end);
  PathBuilder& arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                     ArcSweep sweep, Point end);
  PathBuilder& lineBy(Point delta);
  PathBuilder& quadBy(Point control, Point end);
  PathBuilder& cubicBy(Point control1, Point control2, Point end);
  PathBuilder& close();

  const std::string& data() const { return data_; }
  std::string take() { return std::move(data_); }
  Path path() { return Path{take()}; }

 private:
  void command(char letter);
  void number(double value);
  void point(Point point);
  void offset(Point delta);

  Placement placement_{};
  int decimals_;
  std::string data_;
};

// ---- The pen -------------------------------------------------------------------------

// A turn of a primitive by `degrees` clockwise about `about` (in the drawing's units).
struct Turn {
  double degrees = 0;
  Point about{};
};

// Places the primitives of one drawing, bottom to top, into a display list. Points, radii
// and sizes are in the drawing's units; each primitive carries the paint it is given
// (none: it takes its group's).
class Pen {
 public:
  explicit Pen(Placement placement) : placement_(placement) {}

  const Placement& placement() const { return placement_; }

  void circle(Point centre, double radius, Paint paint = {});
  void ellipse(Point centre, double rx, double ry, Paint paint = {}, Turn turn = {});
  void line(Point from, Point to, Paint paint = {});
  // `unitPath`: SVG path text in the drawing's units ("M -0.09 0.2 Q 0 0.28 0.09 0.2"),
  // with the commands that placeUnitPath reads.
  void path(std::string_view unitPath, Paint paint = {}, Turn turn = {});
  // A path built with newPath().
  void path(PathBuilder&& built, Paint paint = {}, Turn turn = {});
  // A polygon whose placed points are written to `decimals` places.
  void polygon(const std::vector<Point>& points, Paint paint = {}, Turn turn = {},
               int decimals = DEFAULT_DECIMALS);
  void rect(Point topLeft, double width, double height, double corner, Paint paint = {});
  // One line of text centred on x.
  void text(Point position, std::string_view content, double fontSize, FontWeight weight,
            TextBaseline baseline, Paint paint = {});

  // Draws `drawing` (a callable taking Pen&) as one group turned by `turn`.
  template <class Drawing>
  void turned(Turn turn, Drawing drawing) {
    Pen inner(placement_);
    drawing(inner);
    addTurned(turn, inner.take());
  }
  // Appends `drawn` as one group turned by `turn`.
  void addTurned(Turn turn, DisplayList drawn);
  // Appends a paired part: `drawn` as it is (the left one, as a rule), then the same
  // shapes in a group mirrored about the drawing's vertical axis, turns and all.
  void addPair(DisplayList drawn);

  PathBuilder newPath() const { return PathBuilder(placement_); }
  DisplayList take() { return std::move(drawn_); }

 private:
  void add(Shape shape, Paint paint, Turn turn = {});

  Placement placement_;
  DisplayList drawn_;
};

}  // namespace velmora
