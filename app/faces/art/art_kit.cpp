#include "app/faces/art/art_kit.h"

#include <utility>

#include "app/faces/unit_path.h"

namespace velmora {

// ---- Looks ---------------------------------------------------------------------------

Look Look::faded(double value) const {
  Look copy = *this;
  copy.opacity = value;
  return copy;
}

Look Look::dashed(double drawn, double gap) const {
  Look copy = *this;
  copy.dashes = {drawn, gap};
  return copy;
}

Look filled(ArtColor fill) { return Look{fill}; }

Look outlined(ArtColor fill, double widthInO) {
  return edged(fill, ArtColor::ink, widthInO);
}

Look edged(ArtColor fill, ArtColor stroke, double widthInO) {
  return Look{fill, stroke, widthInO * STROKE_UNIT};
}

Look stroked(ArtColor stroke, double widthInO) {
  return strokedInR(stroke, widthInO * STROKE_UNIT);
}

Look strokedInR(ArtColor stroke, double widthInR) {
  return Look{ArtColor::none, stroke, widthInR};
}

// ---- Paths ---------------------------------------------------------------------------

ArtPath& ArtPath::moveTo(Point point) {
  builder_.moveTo(scaled(point));
  return *this;
}

ArtPath& ArtPath::lineTo(Point point) {
  builder_.lineTo(scaled(point));
  return *this;
}

ArtPath& ArtPath::quadTo(Point control, Point end) {
  builder_.quadTo(scaled(control), scaled(end));
  return *this;
}

ArtPath& ArtPath::cubicTo(Point control1, Point control2, Point end) {
  builder_.cubicTo(scaled(control1), scaled(control2), scaled(end));
  return *this;
}

ArtPath& ArtPath::arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                        ArcSweep sweep, Point end) {
  builder_.arcTo(rx * r_, ry * r_, rotationDegrees, size, sweep, scaled(end));
  return *this;
}

ArtPath& ArtPath::close() {
  builder_.close();
  return *this;
}

// ---- The pen -------------------------------------------------------------------------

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
    case ArtColor::none: break;
  }
  static const std::string NONE = "none";
  return NONE;
}

void ArtPen::add(Shape shape, const Look& look, Turn turn) {
  Element element{std::move(shape)};
  const bool isGroup = std::holds_alternative<Group>(element.shape);
  if (!isGroup) {
    Paint& paint = element.paint;
    paint.fill = color(look.fill);
    if (look.stroke != ArtColor::none) {
      paint.stroke = color(look.stroke);
      paint.strokeWidth = look.strokeWidth * r_;
      paint.strokeLinecap = LineCap::round;
      paint.strokeLinejoin = LineJoin::round;
      for (double length : look.dashes) paint.strokeDasharray.push_back(length * r_);
    }
  }
  element.paint.opacity = look.opacity;
  if (turn.degrees != 0) {
    const Point about = at(turn.about);
    element.transform.push_back(Rotate{turn.degrees, about.x, about.y});
  }
  drawn_.push_back(std::move(element));
}

void ArtPen::circle(Point centre, double radius, const Look& look) {
  const Point c = at(centre);
  add(Circle{c.x, c.y, radius * r_}, look);
}

void ArtPen::ellipse(Point centre, double rx, double ry, const Look& look, double turnDegrees) {
  const Point c = at(centre);
  add(Ellipse{c.x, c.y, rx * r_, ry * r_}, look, Turn{turnDegrees, centre});
}

void ArtPen::line(Point from, Point to, const Look& look) {
  const Point a = at(from);
  const Point b = at(to);
  add(Line{a.x, a.y, b.x, b.y}, look);
}

void ArtPen::path(std::string_view unitPath, const Look& look, Turn turn) {
  add(Path{placeUnitPath(unitPath, Point{}, r_)}, look, turn);
}

void ArtPen::path(ArtPath&& built, const Look& look, Turn turn) {
  add(Path{built.take()}, look, turn);
}

void ArtPen::polygon(std::initializer_list<Point> points, const Look& look, Turn turn) {
  polygon(std::vector<Point>(points), look, turn);
}

void ArtPen::polygon(const std::vector<Point>& points, const Look& look, Turn turn) {
  Polygon shape;
  shape.points.reserve(points.size());
  for (const Point& point : points) shape.points.push_back(at(point));
  add(std::move(shape), look, turn);
}

void ArtPen::rect(Point topLeft, double width, double height, const Look& look, double corner) {
  const Point p = at(topLeft);
  add(Rect{p.x, p.y, width * r_, height * r_, corner * r_, corner * r_}, look);
}

void ArtPen::text(Point position, std::string_view content, double fontSize, FontWeight weight,
                  TextBaseline baseline, const Look& look) {
  const Point p = at(position);
  add(Text{p.x, p.y, std::string(content), fontSize * r_, weight, 0, baseline}, look);
}

// ---- Shared shapes -------------------------------------------------------------------

void leafShape(ArtPen& pen, double x, double y, double angleDegrees, double v) {
  ArtPath leaf = pen.newPath();
  leaf.moveTo({x, y})
      .cubicTo({x - 0.7 * v, y - 0.2 * v}, {x - 0.5 * v, y - 1.2 * v}, {x, y - 1.5 * v})
      .cubicTo({x + 0.5 * v, y - 1.2 * v}, {x + 0.7 * v, y - 0.2 * v}, {x, y})
      .close();
  pen.path(std::move(leaf), outlined(ArtColor::green, 0.5), Turn{angleDegrees, {x, y}});
}

void waveLine(ArtPen& pen, Point start, const Look& look, double amplitude) {
  ArtPath wave = pen.newPath();
  wave.moveTo(start);
  Point from = start;
  for (int half = 0; half < 3; ++half) {
    const double rise = half % 2 == 0 ? -amplitude : amplitude;
    const Point end{from.x + 0.3, from.y};
    wave.quadTo({from.x + 0.15, from.y + rise}, end);
    from = end;
  }
  pen.path(std::move(wave), look);
}

}  // namespace velmora
