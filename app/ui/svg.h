/*
 * Builds SVG views by fixing the namespace and handing the tag and parts on to the general element
 * builder in view.h. The named helpers differ in their tag alone and accept the same parts as HTML
 * elements: attributes, styles, handlers, keys, children and text.
 */
#pragma once
// Short helpers for SVG views: elements made in the SVG namespace. Numbers for attributes
// go through attr(name, number).
#include <string>
#include <utility>

#include "app/ui/view.h"

namespace velmora::svg {

template <class... Parts>
View element(std::string tag, Parts&&... parts) {
  return velmora::element(Namespace::svg, std::move(tag), std::forward<Parts>(parts)...);
}

template <class... Parts>
View svg(Parts&&... parts) {
  return element("svg", std::forward<Parts>(parts)...);
}
template <class... Parts>
View g(Parts&&... parts) {
  return element("g", std::forward<Parts>(parts)...);
}
template <class... Parts>
View circle(Parts&&... parts) {
  return element("circle", std::forward<Parts>(parts)...);
}
template <class... Parts>
View ellipse(Parts&&... parts) {
  return element("ellipse", std::forward<Parts>(parts)...);
}
template <class... Parts>
View line(Parts&&... parts) {
  return element("line", std::forward<Parts>(parts)...);
}
template <class... Parts>
View path(Parts&&... parts) {
  return element("path", std::forward<Parts>(parts)...);
}
template <class... Parts>
View polygon(Parts&&... parts) {
  return element("polygon", std::forward<Parts>(parts)...);
}
template <class... Parts>
View rect(Parts&&... parts) {
  return element("rect", std::forward<Parts>(parts)...);
}
// Makes a text element, not a bare text node; a string passed as a part becomes the text node
// inside it.
template <class... Parts>
View text(Parts&&... parts) {
  return element("text", std::forward<Parts>(parts)...);
}

}  // namespace velmora::svg
