#include "app/faces/path_builder.h"

#include <utility>

#include "app/faces/unit_path.h"

namespace velmora {

// ---- Path data -----------------------------------------------------------------------

void PathBuilder::command(char letter) {
  if (!data_.empty()) data_ += ' ';
  data_ += letter;
}

void PathBuilder::number(double value) {
  // A number follows its command letter directly and other numbers after a space.
  const char last = data_.back();
  const bool afterLetter = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z');
  if (!afterLetter) data_ += ' ';
  appendNumber(data_, value, decimals_);
}

void PathBuilder::point(Point point) {
  number(point.x);
  number(point.y);
}

void PathBuilder::offset(Point delta) { point(placement_.offset(delta)); }

PathBuilder& PathBuilder::moveTo(Point point) {
  command('M');
  this->point(placement_.at(point));
  return *this;
}

PathBuilder& PathBuilder::lineTo(Point point) {
  command('L');
  this->point(placement_.at(point));
  return *this;
}

PathBuilder& PathBuilder::quadTo(Point control, Point end) {
  command('Q');
  point(placement_.at(control));
  point(placement_.at(end));
  return *this;
}

PathBuilder& PathBuilder::cubicTo(Point control1, Point control2, Point end) {
  command('C');
  point(placement_.at(control1));
  point(placement_.at(control2));
  point(placement_.at(end));
  return *this;
}

PathBuilder& PathBuilder::arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                                ArcSweep sweep, Point end) {
  command('A');
  number(rx * placement_.unit);
  number(ry * placement_.unit);
  number(rotationDegrees);
  number(size == ArcSize::large ? 1 : 0);
  number(sweep == ArcSweep::clockwise ? 1 : 0);
  point(placement_.at(end));
  return *this;
}

PathBuilder& PathBuilder::lineBy(Point delta) {
  command('l');
  offset(delta);
  return *this;
}

PathBuilder& PathBuilder::quadBy(Point control, Point end) {
  command('q');
  offset(control);
  offset(end);
  return *this;
}

PathBuilder& PathBuilder::cubicBy(Point control1, Point control2, Point end) {
  command('c');
  offset(control1);
  offset(control2);
  offset(end);
  return *this;
}

PathBuilder& PathBuilder::close() {
  command('Z');
  return *this;
}

// ---- The pen -------------------------------------------------------------------------

void Pen::add(Shape shape, Paint paint, Turn turn) {
  Element element{std::move(shape), std::move(paint)};
  if (turn.degrees != 0) {
    const Point about = placement_.at(turn.about);
    element.transform = Rotate{turn.degrees, about.x, about.y};
  }
  drawn_.push_back(std::move(element));
}

void Pen::circle(Point centre, double radius, Paint paint) {
  const Point c = placement_.at(centre);
  add(Circle{c.x, c.y, radius * placement_.unit}, std::move(paint));
}

void Pen::ellipse(Point centre, double rx, double ry, Paint paint, Turn turn) {
  const Point c = placement_.at(centre);
  add(Ellipse{c.x, c.y, rx * placement_.unit, ry * placement_.unit}, std::move(paint), turn);
}

void Pen::line(Point from, Point to, Paint paint) {
  const Point a = placement_.at(from);
  const Point b = placement_.at(to);
  add(Line{a.x, a.y, b.x, b.y}, std::move(paint));
}

void Pen::path(std::string_view unitPath, Paint paint, Turn turn) {
  add(Path{placeUnitPath(unitPath, placement_.origin, placement_.unit)}, std::move(paint), turn);
}

void Pen::path(PathBuilder&& built, Paint paint, Turn turn) {
  add(built.path(), std::move(paint), turn);
}

void Pen::polygon(const std::vector<Point>& points, Paint paint, Turn turn, int decimals) {
  Polygon shape;
  shape.points.reserve(points.size());
  for (const Point& point : points) {
    const Point placed = placement_.at(point);
    shape.points.push_back({roundTo(placed.x, decimals), roundTo(placed.y, decimals)});
  }
  add(std::move(shape), std::move(paint), turn);
}

void Pen::rect(Point topLeft, double width, double height, double corner, Paint paint) {
  const Point p = placement_.at(topLeft);
  const double unit = placement_.unit;
  add(Rect{p.x, p.y, width * unit, height * unit, corner * unit, corner * unit}, std::move(paint));
}

void Pen::text(Point position, std::string_view content, double fontSize, FontWeight weight,
               TextBaseline baseline, Paint paint) {
  const Point p = placement_.at(position);
  add(Text{p.x, p.y, std::string(content), fontSize * placement_.unit, weight, 0, baseline},
      std::move(paint));
}

void Pen::addTurned(Turn turn, DisplayList drawn) { add(Group{std::move(drawn)}, {}, turn); }

namespace {

// The paint every element of `drawn` has, opacity aside (a group's opacity would blend its
// children together), or none when they differ.
Paint sharedPaint(const DisplayList& drawn) {
  Paint shared = drawn.front().paint;
  shared.opacity = 1;
  for (const Element& element : drawn) {
    Paint own = element.paint;
    own.opacity = 1;
    if (own != shared) return {};
  }
  return shared;
}

}  // namespace

void Pen::addPair(DisplayList drawn) {
  if (drawn.empty()) return;
  // Both copies take a paint they share from one group around them, so it is written once.
  Paint shared = sharedPaint(drawn);
  if (shared != Paint{}) {
    for (Element& element : drawn) element.paint = Paint{.opacity = element.paint.opacity};
  }
  // The mirror about the vertical axis x = origin.x: x' = 2 origin.x − x.
  const Transform mirror = placement_.origin.x != 0
                               ? Transform{Translate{2 * placement_.origin.x, 0}, Scale{-1, 1}}
                               : Transform{Scale{-1, 1}};
  Element mirrored{Group{drawn}, {}, mirror};
  if (shared != Paint{}) {
    drawn.push_back(std::move(mirrored));
    drawn_.push_back({Group{std::move(drawn)}, std::move(shared)});
    return;
  }
  for (Element& element : drawn) drawn_.push_back(std::move(element));
  drawn_.push_back(std::move(mirrored));
}

}  // namespace velmora
