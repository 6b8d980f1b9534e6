/*
 * Turns shapes given in units of r into display-list primitives. A drawing describes its paint as
 * a Look, which holds colour roles and r-based widths; each drawing method passes it through
 * paint(), which looks the roles up in the palette and scales strokes and dashes by r, while the
 * geometry goes to the inner pen unscaled. The free functions at the end build their outlines with
 * newPath() and draw through the same public methods.
 */
#include "app/faces/art/art_kit.h"

#include <algorithm>
#include <utility>

#include "app/core/color.h"

namespace velmora {

// ---- Looks ---------------------------------------------------------------------------

Look Look::faded(double value) const {
  Look copy = *this;
  copy.opacity = value;
  return copy;
}

Look Look::dashed(double drawn, double gap) const {
  Look copy = *this;
  copy.dashLength = drawn;
  copy.dashGap = gap;
  return copy;
}

Look filled(ArtColor fill) { return Look{fill}; }

Look outlined(ArtColor fill, double widthInO) {
  return edged(fill, ArtColor::ink, widthInO);
}

Look edged(ArtColor fill, ArtColor stroke, double widthInO) {
  // Positional initialisation: the values must follow the order in which Look declares its fields.
  // A width of 0.5 becomes 0.025 r.
  return Look{fill, stroke, widthInO * STROKE_UNIT};
}

Look stroked(ArtColor stroke, double widthInO) {
  return strokedInR(stroke, widthInO * STROKE_UNIT);
}

Look strokedInR(ArtColor stroke, double widthInR) {
  return Look{ArtColor::none, stroke, widthInR};
}

// ---- The pen -------------------------------------------------------------------------

namespace {

// A weighted sum of the channels in which green counts most. Text that does not parse gives 0, so
// it ranks as dark as black.
double lightness(std::string_view hex) {
  const std::optional<Rgb> rgb = parseHexColor(hex);
  return rgb ? 0.2126 * rgb->red + 0.7152 * rgb->green + 0.0722 * rgb->blue : 0;
}

// Returns one of its arguments by reference, so both must outlive the result; on a tie `one` wins.
const std::string& darker(const std::string& one, const std::string& two) {
  return lightness(two) < lightness(one) ? two : one;
}

}  // namespace

const std::string& ArtPen::color(ArtColor role) const {
  switch (role) {
    case ArtColor::ink: return palette_.ink;
    case ArtColor::face: return palette_.face;
    case ArtColor::bg2: return palette_.bg2;
    case ArtColor::gold: return palette_.gold;
    case ArtColor::green: return palette_.green;
    case ArtColor::red: return palette_.red;
    case ArtColor::violet: return palette_.violet;
    case ArtColor::inkDim: return palette_.inkDim;
    case ArtColor::inkFaint: return palette_.inkFaint;
    case ArtColor::dark: return darker(palette_.ink, palette_.bg);
    case ArtColor::none: break;
  }
  // The result is a reference, so the string for "no colour" has to outlive the call.
  static const std::string NONE = "none";
  return NONE;
}

// Carries over scale, palette and minimum stroke, so shapes inside a turned or mirrored group are
// painted like those outside it.
ArtPen ArtPen::blank() const { return ArtPen(r(), palette_, thinnest_); }

Paint ArtPen::paint(const Look& look) const {
  Paint paint{.fill = color(look.fill), .opacity = look.opacity};
  if (look.stroke != ArtColor::none) {
    paint.stroke = color(look.stroke);
    // The minimum applies after scaling: with r = 40, a 0.025 r stroke comes to 1, and a minimum
    // of 1.5 raises it to 1.5. Dash lengths are scaled but have no minimum.
    paint.strokeWidth = std::max(look.strokeWidth * r(), thinnest_);
    paint.strokeLinecap = LineCap::round;
    paint.strokeLinejoin = LineJoin::round;
    if (look.dashLength > 0) paint.strokeDasharray = {look.dashLength * r(), look.dashGap * r()};
  }
  return paint;
}

void ArtPen::circle(Point centre, double radius, const Look& look) {
  pen_.circle(centre, radius, paint(look));
}

void ArtPen::ellipse(Point centre, double rx, double ry, const Look& look, double turnDegrees) {
  pen_.ellipse(centre, rx, ry, paint(look), Turn{turnDegrees, centre});
}

void ArtPen::line(Point from, Point to, const Look& look) { pen_.line(from, to, paint(look)); }

void ArtPen::path(std::string_view unitPath, const Look& look, Turn turn) {
  pen_.path(unitPath, paint(look), turn);
}

void ArtPen::path(PathBuilder&& built, const Look& look, Turn turn) {
  pen_.path(std::move(built), paint(look), turn);
}

void ArtPen::polygon(std::initializer_list<Point> points, const Look& look, Turn turn) {
  // The explicit vector selects the other overload; passing the list on as it is would call this
  // one again.
  polygon(std::vector<Point>(points), look, turn);
}

void ArtPen::polygon(const std::vector<Point>& points, const Look& look, Turn turn) {
  pen_.polygon(points, paint(look), turn);
}

void ArtPen::rect(Point topLeft, double width, double height, const Look& look, double corner) {
  pen_.rect(topLeft, width, height, corner, paint(look));
}

void ArtPen::text(Point position, std::string_view content, double fontSize, FontWeight weight,
                  TextBaseline baseline, const Look& look) {
  pen_.text(position, content, fontSize, weight, baseline, paint(look));
}

// ---- Shared shapes -------------------------------------------------------------------

void leafShape(ArtPen& pen, double x, double y, double angleDegrees, double v) {
  // Two mirrored curves run from the base to a tip 1.5 v above it and back, so the default v of
  // 0.22 gives a leaf 0.33 tall. Turning about the base keeps (x, y) fixed.
  PathBuilder leaf = pen.newPath();
  leaf.moveTo({x, y})
      .cubicTo({x - 0.7 * v, y - 0.2 * v}, {x - 0.5 * v, y - 1.2 * v}, {x, y - 1.5 * v})
      .cubicTo({x + 0.5 * v, y - 1.2 * v}, {x + 0.7 * v, y - 0.2 * v}, {x, y})
      .close();
  pen.path(std::move(leaf), outlined(ArtColor::green, 0.5), Turn{angleDegrees, {x, y}});
}

void waveLine(ArtPen& pen, Point start, const Look& look, double amplitude) {
  PathBuilder wave = pen.newPath();
  wave.moveTo(start);
  Point from = start;
  for (int half = 0; half < 3; ++half) {
    const double rise = half % 2 == 0 ? -amplitude : amplitude;
    const Point end{from.x + 0.3, from.y};
    // A quadratic curve reaches only halfway to its control point, so an amplitude of 0.08 gives
    // crests 0.04 from the centre line.
    wave.quadTo({from.x + 0.15, from.y + rise}, end);
    from = end;
  }
  pen.path(std::move(wave), look);
}

}  // namespace velmora
