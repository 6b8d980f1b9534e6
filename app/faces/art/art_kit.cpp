#include "app/faces/art/art_kit.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/core/color.h"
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
  copy.dashLength = drawn;
  copy.dashGap = gap;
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

ArcSweep ArtPath::sweep(ArcSweep asked) const {
  if (side_ > 0) return asked;
  return asked == ArcSweep::clockwise ? ArcSweep::counterClockwise : ArcSweep::clockwise;
}

ArtPath& ArtPath::arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                        ArcSweep sweep, Point end) {
  builder_.arcTo(rx * r_, ry * r_, rotationDegrees * side_, size, this->sweep(sweep),
                 scaled(end));
  return *this;
}

ArtPath& ArtPath::close() {
  builder_.close();
  return *this;
}

// ---- The pen -------------------------------------------------------------------------

namespace {

double lightness(std::string_view hex) {
  const std::optional<Rgb> rgb = parseHexColor(hex);
  return rgb ? 0.2126 * rgb->red + 0.7152 * rgb->green + 0.0722 * rgb->blue : 0;
}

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
  static const std::string NONE = "none";
  return NONE;
}

ArtPen ArtPen::sameSide() const { return ArtPen(r_, palette_, side_, thinnest_); }

ArtPen ArtPen::mirrorSide() const { return ArtPen(r_, palette_, -side_, thinnest_); }

void ArtPen::append(ArtPen& other) {
  for (Element& element : other.drawn_) drawn_.push_back(std::move(element));
}

void ArtPen::add(Shape shape, const Look& look, Turn turn) {
  Element element{std::move(shape)};
  const bool isGroup = std::holds_alternative<Group>(element.shape);
  if (!isGroup) {
    Paint& paint = element.paint;
    paint.fill = color(look.fill);
    if (look.stroke != ArtColor::none) {
      paint.stroke = color(look.stroke);
      paint.strokeWidth = std::max(look.strokeWidth * r_, thinnest_);
      paint.strokeLinecap = LineCap::round;
      paint.strokeLinejoin = LineJoin::round;
      if (look.dashLength > 0) paint.strokeDasharray = {look.dashLength * r_, look.dashGap * r_};
    }
  }
  element.paint.opacity = look.opacity;
  if (turn.degrees != 0) {
    const Point about = at(turn.about);
    element.transform.push_back(Rotate{turn.degrees * side_, about.x, about.y});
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
  const std::string placed = side_ > 0 ? placeUnitPath(unitPath, Point{}, r_)
                                       : placeUnitPath(mirroredUnitPath(unitPath), Point{}, r_);
  add(Path{placed}, look, turn);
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
  const Point p = at(side_ > 0 ? topLeft : Point{topLeft.x + width, topLeft.y});
  add(Rect{p.x, p.y, width * r_, height * r_, corner * r_, corner * r_}, look);
}

void ArtPen::text(Point position, std::string_view content, double fontSize, FontWeight weight,
                  TextBaseline baseline, const Look& look) {
  const Point p = at(position);
  add(Text{p.x, p.y, std::string(content), fontSize * r_, weight, 0, baseline}, look);
}

// ---- Mirror images -------------------------------------------------------------------

namespace {

// How many numbers a command takes, and which of them change in a mirror image.
enum class Mirrored : std::uint8_t { kept, negated, flag };

Mirrored mirroredOperand(char command, int index) {
  if (command == 'A' || command == 'a') {
    // rx ry rotation large-arc sweep x y
    static constexpr Mirrored ARC[] = {Mirrored::kept,    Mirrored::kept, Mirrored::negated,
                                       Mirrored::kept,    Mirrored::flag, Mirrored::negated,
                                       Mirrored::kept};
    return ARC[index % 7];
  }
  return index % 2 == 0 ? Mirrored::negated : Mirrored::kept;
}

bool isNumberStart(char c) { return c == '-' || c == '.' || (c >= '0' && c <= '9'); }

}  // namespace

std::string mirroredUnitPath(std::string_view unitPath) {
  std::string out;
  char command = 0;
  int index = 0;
  std::size_t at = 0;
  while (at < unitPath.size()) {
    const char c = unitPath[at];
    if (c == ' ' || c == ',') {
      out += c;
      ++at;
    } else if (!isNumberStart(c)) {
      command = c;
      index = 0;
      out += c;
      ++at;
    } else {
      std::size_t end = at + 1;
      while (end < unitPath.size() && isNumberStart(unitPath[end]) && unitPath[end] != '-') {
        ++end;
      }
      const std::string_view number = unitPath.substr(at, end - at);
      switch (mirroredOperand(command, index++)) {
        case Mirrored::kept: out += number; break;
        case Mirrored::negated:
          if (number.front() == '-') {
            out += number.substr(1);
          } else {
            out += '-';
            out += number;
          }
          break;
        case Mirrored::flag: out += number == "0" ? "1" : "0"; break;
      }
      at = end;
    }
  }
  return out;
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
