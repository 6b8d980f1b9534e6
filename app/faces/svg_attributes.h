#pragma once
// The SVG form of one element: its tag and its attributes. The SVG writer and the page's
// view-tree converter both read it, so every attribute is named and every number written
// the same way everywhere.
#include <string_view>

#include "app/faces/display_list.h"

namespace velmora {

// Receives an element's attributes one by one, in a fixed order.
class AttributeSink {
 public:
  virtual void attribute(std::string_view name, std::string_view value) = 0;

 protected:
  ~AttributeSink() = default;
};

// "circle", "ellipse", "g", "line", "path", "polygon", "rect" or "text".
std::string_view svgTagName(const Shape& shape);

// The element's attributes: geometry, text attributes, paint, transform, "pointer-events"
// for elements that let taps through, and "data-pick" / "data-key" naming its pick event.
// A text's characters are its content, not an attribute.
void writeSvgAttributes(const Element& element, AttributeSink& sink);

}  // namespace velmora
