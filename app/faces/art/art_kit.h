#pragma once
// The illustrations' drawing kit: a pen that draws in units of the drawing unit r about
// the drawing's origin (y downwards), paints with palette colours named by role and
// measures strokes in the stroke unit o = 0.05 r.
//
// Sections: colours and looks, paths, the pen, shared shapes (leaf, wave line).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/palette.h"
#include "app/faces/display_list.h"
#include "app/faces/path_builder.h"
#include "app/faces/point.h"

namespace velmora {

// ---- Colours and looks ---------------------------------------------------------------

// The stroke unit o in units of r.
inline constexpr double STROKE_UNIT = 0.05;

// The palette colours a drawing may use; `none` leaves a shape unfilled or unstroked.
// `dark` is whichever of `ink` and `bg` is darker: what must read as dark in every theme
// (the raven, the dark of the first day), where `ink` turns light on the dark themes.
enum class ArtColor : std::uint8_t { none, ink, face, bg2, gold, green, red, violet, inkDim,
                                     inkFaint, dark };

// How one primitive is painted. Widths and dash lengths are in units of r; every stroke
// has round caps and round joins.
struct Look {
  ArtColor fill = ArtColor::none;
  ArtColor stroke = ArtColor::none;
  double strokeWidth = 0;
  double opacity = 1;
  // A dashed stroke is drawn `dashLength` long, `dashGap` apart; no length: a solid one.
  double dashLength = 0;
  double dashGap = 0;

  // This look at `value` opacity.
  Look faded(double value) const;
  // This look with a dashed stroke: `drawn` long, `gap` apart.
  Look dashed(double drawn, double gap) const;
};

// Filled with `fill`, no stroke.
Look filled(ArtColor fill);
// Filled with `fill` and stroked `ink`, `widthInO` × o wide ("outlined 0.7").
Look outlined(ArtColor fill, double widthInO = 1);
// Filled with `fill` and stroked `stroke`, `widthInO` × o wide (a flame with a red edge).
Look edged(ArtColor fill, ArtColor stroke, double widthInO);
// An unfilled stroke in `stroke`, `widthInO` × o wide.
Look stroked(ArtColor stroke, double widthInO);
// An unfilled stroke whose width is given in r, not in o (the serpent's body).
Look strokedInR(ArtColor stroke, double widthInR);

// A turn of a primitive by `degrees` clockwise about `about` (in r).
struct Turn {
  double degrees = 0;
  Point about{};
};

// ---- Paths ---------------------------------------------------------------------------

// Path data built command by command in units of r; the pen scales it when it draws.
class ArtPath {
 public:
  // `side` is −1 for a pen that draws mirror images (see ArtPen::pair).
  explicit ArtPath(double r, double side = 1) : r_(r), side_(side) {}

  ArtPath& moveTo(Point point);
  ArtPath& lineTo(Point point);
  ArtPath& quadTo(Point control, Point end);
  ArtPath& cubicTo(Point control1, Point control2, Point end);
  ArtPath& arcTo(double rx, double ry, double rotationDegrees, ArcSize size, ArcSweep sweep,
                 Point end);
  ArtPath& close();

  std::string take() { return builder_.take(); }

 private:
  Point scaled(Point point) const { return {point.x * side_ * r_, point.y * r_}; }
  ArcSweep sweep(ArcSweep asked) const;

  double r_;
  double side_;
  PathBuilder builder_{};
};

// ---- The pen -------------------------------------------------------------------------

// Draws the primitives of one illustration, bottom to top, into a display list. Points,
// radii and sizes are in r about the drawing's origin.
class ArtPen {
 public:
  // `thinnestStroke`: the least stroke width in canvas units (0: none).
  ArtPen(double r, const Palette& palette, double thinnestStroke = 0)
      : r_(r), thinnest_(thinnestStroke), palette_(palette) {}

  double r() const { return r_; }

  void circle(Point centre, double radius, const Look& look);
  void ellipse(Point centre, double rx, double ry, const Look& look, double turnDegrees = 0);
  void line(Point from, Point to, const Look& look);
  // `unitPath`: SVG path text in units of r ("M -0.09 0.2 Q 0 0.28 0.09 0.2"), with the
  // commands that placeUnitPath reads.
  void path(std::string_view unitPath, const Look& look, Turn turn = {});
  // A path built with newPath().
  void path(ArtPath&& built, const Look& look, Turn turn = {});
  void polygon(std::initializer_list<Point> points, const Look& look, Turn turn = {});
  void polygon(const std::vector<Point>& points, const Look& look, Turn turn = {});
  void rect(Point topLeft, double width, double height, const Look& look, double corner = 0);
  // One line of text centred on x; `fontSize` in r.
  void text(Point position, std::string_view content, double fontSize, FontWeight weight,
            TextBaseline baseline, const Look& look);
  // Draws `drawing` (a callable taking ArtPen&) as one group turned by `turn`.
  template <class Drawing>
  void turned(Turn turn, Drawing drawing) {
    ArtPen inner = sameSide();
    drawing(inner);
    add(Group{inner.take()}, Look{}, turn);
  }
  // Draws a paired part: `drawing` as written (the left one, as a rule), then its mirror
  // image about the vertical axis x = 0, with its turns mirrored too.
  template <class Drawing>
  void pair(Drawing drawing) {
    drawing(*this);
    ArtPen mirror = mirrorSide();
    drawing(mirror);
    append(mirror);
  }

  ArtPath newPath() const { return ArtPath(r_, side_); }
  DisplayList take() { return std::move(drawn_); }

 private:
  ArtPen(double r, const Palette& palette, double side, double thinnestStroke)
      : r_(r), side_(side), thinnest_(thinnestStroke), palette_(palette) {}

  // The bodies of turned() and pair() live out of line: they are instantiated per drawing.
  ArtPen sameSide() const;
  ArtPen mirrorSide() const;
  void append(ArtPen& other);
  void add(Shape shape, const Look& look, Turn turn = {});
  Point at(Point point) const { return {point.x * side_ * r_, point.y * r_}; }
  const std::string& color(ArtColor role) const;

  double r_;
  double side_ = 1;  // −1 while drawing the mirror image of a paired part
  double thinnest_ = 0;
  const Palette& palette_;
  DisplayList drawn_;
};

// `unitPath` mirrored about the vertical axis x = 0: every x negated, arc sweeps and
// rotations reversed.
std::string mirroredUnitPath(std::string_view unitPath);

// ---- Shared shapes -------------------------------------------------------------------

// One leaf standing on its base point (x, y), `v` long units, turned `angleDegrees` about
// the base: green, outlined 0.5.
void leafShape(ArtPen& pen, double x, double y, double angleDegrees, double v = 0.22);

// The creation drawings' wave line: from `start`, three quadratic half-waves 0.3 long
// each, alternately rising and falling by `amplitude` (rising first); 0.9 long in all.
void waveLine(ArtPen& pen, Point start, const Look& look, double amplitude = 0.08);

}  // namespace velmora
