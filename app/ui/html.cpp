#include "app/ui/html.h"

namespace velmora {
namespace {

StyleDeclaration length(std::string property, double value) {
  return css(std::move(property), px(value));
}

std::string lengths(std::initializer_list<double> values) {
  std::string text;
  for (const double value : values) {
    if (!text.empty()) text += ' ';
    text += px(value);
  }
  return text;
}

}  // namespace

StyleDeclaration flex(double grow) { return css("flex", cssNumber(grow) + " 1 0%"); }
StyleDeclaration gap(double value) { return length("gap", value); }
StyleDeclaration alignItems(std::string value) { return css("align-items", std::move(value)); }
StyleDeclaration alignSelf(std::string value) { return css("align-self", std::move(value)); }
StyleDeclaration justifyContent(std::string value) {
  return css("justify-content", std::move(value));
}
StyleDeclaration flexWrap(std::string value) { return css("flex-wrap", std::move(value)); }
StyleDeclaration position(std::string value) { return css("position", std::move(value)); }
StyleDeclaration zIndex(int layer) { return css("z-index", std::to_string(layer)); }
StyleDeclaration inset(double value) { return length("inset", value); }
StyleDeclaration top(double value) { return length("top", value); }
StyleDeclaration right(double value) { return length("right", value); }
StyleDeclaration bottom(double value) { return length("bottom", value); }
StyleDeclaration left(double value) { return length("left", value); }

StyleDeclaration width(double value) { return length("width", value); }
StyleDeclaration width(std::string value) { return css("width", std::move(value)); }
StyleDeclaration height(double value) { return length("height", value); }
StyleDeclaration height(std::string value) { return css("height", std::move(value)); }
StyleDeclaration maxWidth(double value) { return length("max-width", value); }
StyleDeclaration maxHeight(std::string value) { return css("max-height", std::move(value)); }

StyleDeclaration padding(double all) { return length("padding", all); }
StyleDeclaration padding(double vertical, double horizontal) {
  return css("padding", lengths({vertical, horizontal}));
}
StyleDeclaration padding(double topSide, double rightSide, double bottomSide, double leftSide) {
  return css("padding", lengths({topSide, rightSide, bottomSide, leftSide}));
}
StyleDeclaration margin(double all) { return length("margin", all); }
StyleDeclaration margin(double vertical, double horizontal) {
  return css("margin", lengths({vertical, horizontal}));
}
StyleDeclaration margin(double topSide, double rightSide, double bottomSide, double leftSide) {
  return css("margin", lengths({topSide, rightSide, bottomSide, leftSide}));
}
StyleDeclaration radius(double value) { return length("border-radius", value); }
Style border(double value, std::string colour) {
  return {length("border-width", value), css("border-style", "solid"),
          css("border-color", std::move(colour))};
}
StyleDeclaration borderTop(double value, const std::string& colour) {
  return css("border-top", px(value) + " solid " + colour);
}
StyleDeclaration background(std::string colour) { return css("background", std::move(colour)); }
StyleDeclaration opacity(double value) { return css("opacity", cssNumber(value)); }
StyleDeclaration overflow(std::string value) { return css("overflow", std::move(value)); }
StyleDeclaration transform(std::string value) { return css("transform", std::move(value)); }
StyleDeclaration pointerEvents(std::string value) {
  return css("pointer-events", std::move(value));
}

StyleDeclaration color(std::string colour) { return css("color", std::move(colour)); }
StyleDeclaration fontSize(double value) { return length("font-size", value); }
StyleDeclaration fontWeight(int weight) { return css("font-weight", std::to_string(weight)); }
StyleDeclaration lineHeight(double value) { return length("line-height", value); }
StyleDeclaration letterSpacing(double value) { return length("letter-spacing", value); }
StyleDeclaration textAlign(std::string value) { return css("text-align", std::move(value)); }
StyleDeclaration tabularNumbers() { return css("font-variant-numeric", "tabular-nums"); }

HandlerPart onPointerDown(EventHandler handler) {
  return on(EventKind::pointerDown, std::move(handler));
}
HandlerPart onPointerMove(EventHandler handler) {
  return on(EventKind::pointerMove, std::move(handler));
}
HandlerPart onPointerUp(EventHandler handler) {
  return on(EventKind::pointerUp, std::move(handler));
}
HandlerPart onPointerCancel(EventHandler handler) {
  return on(EventKind::pointerCancel, std::move(handler));
}
HandlerPart onKeyDown(EventHandler handler) { return on(EventKind::keyDown, std::move(handler)); }
HandlerPart onKeyUp(EventHandler handler) { return on(EventKind::keyUp, std::move(handler)); }
HandlerPart onInput(EventHandler handler) { return on(EventKind::input, std::move(handler)); }
HandlerPart onScroll(EventHandler handler) { return on(EventKind::scroll, std::move(handler)); }
HandlerPart onLayout(EventHandler handler) { return on(EventKind::layout, std::move(handler)); }
HandlerPart onInView(EventHandler handler) { return on(EventKind::inView, std::move(handler)); }
HandlerPart onWheel(EventHandler handler) { return on(EventKind::wheel, std::move(handler)); }

}  // namespace velmora
