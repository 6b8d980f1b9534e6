#include "app/faces/svg_writer.h"

#include "app/core/number_format.h"
#include "app/faces/svg_attributes.h"

namespace velmora {
namespace {

void appendEscaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

class MarkupSink final : public AttributeSink {
 public:
  explicit MarkupSink(std::string& out) : out_(out) {}
  void attribute(std::string_view name, std::string_view value) override {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendEscaped(out_, value);
    out_ += '"';
  }

 private:
  std::string& out_;
};

void appendElement(std::string& out, const Element& element) {
  const std::string_view tag = svgTagName(element.shape);
  out += '<';
  out += tag;
  MarkupSink sink(out);
  writeSvgAttributes(element, sink);
  if (const auto* group = std::get_if<Group>(&element.shape)) {
    if (group->children.empty()) {
      out += "/>\n";
      return;
    }
    out += ">\n";
    appendSvgElements(out, group->children);
  } else if (const auto* text = std::get_if<Text>(&element.shape)) {
    out += '>';
    appendEscaped(out, text->content);
  } else {
    out += "/>\n";
    return;
  }
  out += "</";
  out += tag;
  out += ">\n";
}

}  // namespace

void appendSvgElements(std::string& out, const DisplayList& list) {
  for (const Element& element : list) appendElement(out, element);
}

std::string svgDocument(const DisplayList& list, double sizePx, std::string_view fontFamily) {
  std::string out;
  out.reserve(16384);
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
  appendNumber(out, sizePx);
  out += "\" height=\"";
  appendNumber(out, sizePx);
  out += "\" viewBox=\"0 0 ";
  appendNumber(out, CANVAS_SIZE);
  out += ' ';
  appendNumber(out, CANVAS_SIZE);
  out += '"';
  if (!fontFamily.empty()) {
    out += " font-family=\"";
    out += fontFamily;
    out += '"';
  }
  out += ">\n";
  appendSvgElements(out, list);
  out += "</svg>\n";
  return out;
}

}  // namespace velmora
