#pragma once
// The illustrations' drawing kit: a pen that draws in units of the drawing unit r about
// the drawing's origin (y downwards), paints with palette colours named by role and
// measures strokes in the stroke unit o = 0.05 r.
//
// Sections: colours and looks, the pen, shared shapes (leaf, wave line).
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

// ---- The pen -------------------------------------------------------------------------

// Draws the primitives of one illustration, bottom to top, into a display list. Points,
// radii and sizes are in r about the drawing's origin; paths are built with newPath().
class ArtPen {
 public:
  // `thinnestStroke`: the least stroke width in canvas units (0: none).
  ArtPen(double r, const Palette& palette, double thinnestStroke = 0)
      : pen_(Placement{{}, r}), thinnest_(thinnestStroke), palette_(palette) {}

  double r() const { return pen_.placement().unit; }

  void circle(Point centre, double radius, const Look& look);
  void ellipse(Point centre, double rx, double ry, const Look& look, double turnDegrees = 0);
  void line(Point from, Point to, const Look& look);
  // `unitPath`: SVG path text in units of r ("M -0.09 0.2 Q 0 0.28 0.09 0.2"), with the
  // commands that placeUnitPath reads.
  void path(std::string_view unitPath, const Look& look, Turn turn = {});
  // A path built with newPath().
  void path(PathBuilder&& built, const Look& look, Turn turn = {});
  void polygon(std::initializer_list<Point> points, const Look& look, Turn turn = {});
  void polygon(const std::vector<Point>& points, const Look& look, Turn turn = {});
  void rect(Point topLeft, double width, double height, const Look& look, double corner = 0);
  // One line of text centred on x; `fontSize` in r.
  void text(Point position, std::string_view content, double fontSize, FontWeight weight,
            TextBaseline baseline, const Look& look);
  // Draws `drawing` (a callable taking ArtPen&) as one group turned by `turn`.
  template <class Drawing>
  void turned(Turn turn, Drawing drawing) {
    ArtPen inner = blank();
    drawing(inner);
    pen_.addTurned(turn, inner.take());
  }
  // Draws a paired part: `drawing` as written (the left one, as a rule), then the same
  // shapes again in a group mirrored about the vertical axis x = 0.
  template <class Drawing>
  void pair(Drawing drawing) {
    ArtPen side = blank();
    drawing(side);
    pen_.addPair(side.take());
  }

  PathBuilder newPath() const { return pen_.newPath(); }
  DisplayList take() { return pen_.take(); }

 private:
  // A pen like this one with nothing drawn yet (out of line, as turned() and pair() are
  // instantiated per drawing).
  ArtPen blank() const;
  Paint paint(const Look& look) const;
  const std::string& color(ArtColor role) const;

  Pen pen_;
  double thinnest_ = 0;
  const Palette& palette_;
};

// ---- Shared shapes -------------------------------------------------------------------

// One leaf standing on its base point (x, y), `v` long units, turned `angleDegrees` about
// the base: green, outlined 0.5.
void leafShape(ArtPen& pen, double x, double y, double angleDegrees, double v = 0.22);

// The creation drawings' wave line: from `start`, three quadratic half-waves 0.3 long
// each, alternately rising and falling by `amplitude` (rising first); 0.9 long in all.
void waveLine(ArtPen& pen, Point start, const Look& look, double amplitude = 0.08);

}  // namespace velmora
