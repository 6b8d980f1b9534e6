#pragma once
// Short helpers for HTML views and their styles. Containers lay out as flex columns by
// default (the base stylesheet), so `row` only turns the direction; lengths are CSS pixels.
//
// Sections: elements, layout, box, text, handlers.
#include <string>
#include <utility>

#include "app/ui/css_number.h"
#include "app/ui/view.h"

namespace velmora {

// ---- Elements ----------------------------------------------------------------------------

template <class... Parts>
View div(Parts&&... parts) {
  return element(Namespace::html, "div", std::forward<Parts>(parts)...);
}
// A flex column (the default of every div).
template <class... Parts>
View column(Parts&&... parts) {
  return div(std::forward<Parts>(parts)...);
}
template <class... Parts>
View row(Parts&&... parts) {
  return div(css("flex-direction", "row"), std::forward<Parts>(parts)...);
}
template <class... Parts>
View span(Parts&&... parts) {
  return element(Namespace::html, "span", std::forward<Parts>(parts)...);
}
// A run of text with its own style: <span style…>content</span>.
template <class... Parts>
View text(std::string content, Parts&&... parts) {
  return span(std::forward<Parts>(parts)..., std::move(content));
}

// ---- Layout ------------------------------------------------------------------------------

// flex: grow 1 0% (the layouts' "flex 1").
StyleDeclaration flex(double grow);
StyleDeclaration gap(double length);
StyleDeclaration alignItems(std::string value);
StyleDeclaration alignSelf(std::string value);
StyleDeclaration justifyContent(std::string value);
StyleDeclaration flexWrap(std::string value);
StyleDeclaration position(std::string value);
StyleDeclaration zIndex(int layer);
// Every side of a positioned box at `length` from its container.
StyleDeclaration inset(double length);
StyleDeclaration top(double length);
StyleDeclaration right(double length);
StyleDeclaration bottom(double length);
StyleDeclaration left(double length);

// ---- Box ---------------------------------------------------------------------------------

StyleDeclaration width(double length);
StyleDeclaration width(std::string value);  // "92%", "auto"
StyleDeclaration height(double length);
StyleDeclaration height(std::string value);
StyleDeclaration maxWidth(double length);
StyleDeclaration maxHeight(std::string value);
// CSS order: all sides; vertical and horizontal; top, right, bottom, left.
StyleDeclaration padding(double all);
StyleDeclaration padding(double vertical, double horizontal);
StyleDeclaration padding(double topSide, double rightSide, double bottomSide, double leftSide);
StyleDeclaration margin(double all);
StyleDeclaration margin(double vertical, double horizontal);
StyleDeclaration margin(double topSide, double rightSide, double bottomSide, double leftSide);
StyleDeclaration radius(double length);
// A solid border of `length` in `colour`, all round or on the top side only.
Style border(double length, std::string colour);
StyleDeclaration borderTop(double length, const std::string& colour);
StyleDeclaration background(std::string colour);
StyleDeclaration opacity(double value);
StyleDeclaration overflow(std::string value);
StyleDeclaration transform(std::string value);
StyleDeclaration pointerEvents(std::string value);

// ---- Text --------------------------------------------------------------------------------

StyleDeclaration color(std::string colour);
StyleDeclaration fontSize(double length);
StyleDeclaration fontWeight(int weight);
StyleDeclaration lineHeight(double length);
StyleDeclaration letterSpacing(double length);
StyleDeclaration textAlign(std::string value);
// Digits of equal width, for counting numbers.
StyleDeclaration tabularNumbers();

// ---- Handlers ----------------------------------------------------------------------------

HandlerPart onPointerDown(EventHandler handler);
HandlerPart onPointerMove(EventHandler handler);
HandlerPart onPointerUp(EventHandler handler);
HandlerPart onPointerCancel(EventHandler handler);
HandlerPart onKeyDown(EventHandler handler);
HandlerPart onKeyUp(EventHandler handler);
HandlerPart onInput(EventHandler handler);
HandlerPart onScroll(EventHandler handler);
HandlerPart onLayout(EventHandler handler);
HandlerPart onInView(EventHandler handler);
// The wheel over the view; preventing its default keeps it from scrolling what holds the view.
HandlerPart onWheel(EventHandler handler);

}  // namespace velmora
