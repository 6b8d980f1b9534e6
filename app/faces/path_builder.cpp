#include "app/faces/path_builder.h"

namespace velmora {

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

PathBuilder& PathBuilder::moveTo(Point point) {
  command('M');
  this->point(point);
  return *this;
}

PathBuilder& PathBuilder::lineTo(Point point) {
  command('L');
  this->point(point);
  return *this;
}

PathBuilder& PathBuilder::quadTo(Point control, Point end) {
  command('Q');
  point(control);
  point(end);
  return *this;
}

PathBuilder& PathBuilder::cubicTo(Point control1, Point control2, Point end) {
  command('C');
  point(control1);
  point(control2);
  point(end);
  return *this;
}

PathBuilder& PathBuilder::arcTo(double rx, double ry, double rotationDegrees, ArcSize size,
                                ArcSweep sweep, Point end) {
  command('A');
  number(rx);
  number(ry);
  number(rotationDegrees);
  number(size == ArcSize::large ? 1 : 0);
  number(sweep == ArcSweep::clockwise ? 1 : 0);
  point(end);
  return *this;
}

PathBuilder& PathBuilder::lineBy(Point delta) {
  command('l');
  point(delta);
  return *this;
}

PathBuilder& PathBuilder::quadBy(Point control, Point end) {
  command('q');
  point(control);
  point(end);
  return *this;
}

PathBuilder& PathBuilder::cubicBy(Point control1, Point control2, Point end) {
  command('c');
  point(control1);
  point(control2);
  point(end);
  return *this;
}

PathBuilder& PathBuilder::close() {
  command('Z');
  return *this;
}

}  // namespace velmora
