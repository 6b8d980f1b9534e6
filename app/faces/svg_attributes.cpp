#include "app/faces/svg_attributes.h"

#include <initializer_list>
#include <string>

#include "app/core/number_format.h"

namespace velmora {
namespace {

// Where values made of numbers are composed before they reach a sink: one buffer a thread,
// kept from element to element, so that a drawing made again allocates none.
std::string& composedValue() {
  thread_local std::string buffer;
  return buffer;
}

// Formats numbers into the buffer for composed values and hands them to the sink.
class AttributeWriter {
 public:
  explicit AttributeWriter(AttributeSink& sink) : sink_(sink) {}

  void number(std::string_view name, double value) {
    buffer_.clear();
    appendNumber(buffer_, value);
    sink_.attribute(name, buffer_);
  }

  void text(std::string_view name, std::string_view value) { sink_.attribute(name, value); }

  // Buffer to fill before calling flush(name).
  std::string& buffer() {
    buffer_.clear();
    return buffer_;
  }
  void flush(std::string_view name) { sink_.attribute(name, buffer_); }

 private:
  AttributeSink& sink_;
  std::string& buffer_ = composedValue();
};

struct GeometryWriter {
  AttributeWriter& out;

  void operator()(const Circle& circle) const {
    out.number("cx", circle.cx);
    out.number("cy", circle.cy);
    out.number("r", circle.r);
  }
  void operator()(const Ellipse& ellipse) const {
    out.number("cx", ellipse.cx);
    out.number("cy", ellipse.cy);
    out.number("rx", ellipse.rx);
    out.number("ry", ellipse.ry);
  }
  void operator()(const Group&) const {}
  void operator()(const Line& line) const {
    out.number("x1", line.x1);
    out.number("y1", line.y1);
    out.number("x2", line.x2);
    out.number("y2", line.y2);
  }
  void operator()(const Path& path) const { out.text("d", path.d); }
  void operator()(const Polygon& polygon) const {
    std::string& points = out.buffer();
    for (const Point& point : polygon.points) {
      if (!points.empty()) points += ' ';
      appendNumber(points, point.x);
      points += ',';
      appendNumber(points, point.y);
    }
    out.flush("points");
  }
  void operator()(const Rect& rect) const {
    out.number("x", rect.x);
    out.number("y", rect.y);
    out.number("width", rect.width);
    out.number("height", rect.height);
    if (rect.rx != 0) out.number("rx", rect.rx);
    if (rect.ry != 0) out.number("ry", rect.ry);
  }
  void operator()(const Text& text) const {
    out.number("x", text.x);
    out.number("y", text.y);
    out.number("font-size", text.fontSize);
    if (text.fontWeight != FontWeight::regular) {
      out.number("font-weight", static_cast<double>(text.fontWeight));
    }
    if (text.letterSpacing != 0) out.number("letter-spacing", text.letterSpacing);
    out.text("text-anchor", "middle");
    if (text.baseline == TextBaseline::central) out.text("dominant-baseline", "central");
  }
};

void writePaint(const Paint& paint, AttributeWriter& out) {
  if (!paint.fill.empty()) out.text("fill", paint.fill);
  if (!paint.stroke.empty()) out.text("stroke", paint.stroke);
  if (paint.strokeWidth) out.number("stroke-width", *paint.strokeWidth);
  switch (paint.strokeLinecap) {
    case LineCap::unset: break;
    case LineCap::butt: out.text("stroke-linecap", "butt"); break;
    case LineCap::round: out.text("stroke-linecap", "round"); break;
  }
  if (paint.strokeLinejoin == LineJoin::round) out.text("stroke-linejoin", "round");
  if (!paint.strokeDasharray.empty()) {
    std::string& dashes = out.buffer();
    for (double length : paint.strokeDasharray) {
      if (!dashes.empty()) dashes += ' ';
      appendNumber(dashes, length);
    }
    out.flush("stroke-dasharray");
  }
  if (paint.opacity != 1) out.number("opacity", paint.opacity);
}

// Writes one step as SVG writes it: "translate(10 -20)", "rotate(30 500 500)", "scale(-1 1)".
struct TransformStepWriter {
  std::string& text;

  void operator()(const Translate& translate) const {
    function("translate", {translate.x, translate.y});
  }
  void operator()(const Rotate& rotate) const {
    function("rotate", {rotate.degrees, rotate.cx, rotate.cy});
  }
  void operator()(const Scale& scale) const { function("scale", {scale.x, scale.y}); }

  void function(std::string_view name, std::initializer_list<double> arguments) const {
    text += name;
    const char* separator = "(";
    for (const double argument : arguments) {
      text += separator;
      separator = " ";
      appendNumber(text, argument);
    }
    text += ')';
  }
};

void writeTransform(const Transform& transform, AttributeWriter& out) {
  if (transform.empty()) return;
  std::string& text = out.buffer();
  for (const TransformStep& step : transform) {
    if (!text.empty()) text += ' ';
    std::visit(TransformStepWriter{text}, step);
  }
  out.flush("transform");
}

}  // namespace

std::string_view svgTagName(const Shape& shape) {
  static constexpr std::string_view TAGS[] = {"circle", "ellipse", "g",    "line",
                                              "path",   "polygon", "rect", "text"};
  static_assert(std::size(TAGS) == std::variant_size_v<Shape>);
  return TAGS[shape.index()];
}

void writeSvgAttributes(const Element& element, AttributeSink& sink) {
  AttributeWriter out(sink);
  std::visit(GeometryWriter{out}, element.shape);
  writePaint(element.paint, out);
  writeTransform(element.transform, out);
  if (element.taps == Taps::passThrough) out.text("pointer-events", "none");
  if (element.pick) {
    out.text("data-pick", pickTypeName(element.pick->type));
    if (!element.pick->key.empty()) out.text("data-key", element.pick->key);
  }
}

}  // namespace velmora
