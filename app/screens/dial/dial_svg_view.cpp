#include "app/screens/dial/dial_svg_view.h"

#include <algorithm>
#include <variant>

#include "app/faces/dial_view.h"
#include "app/screens/dial/dial_description.h"
#include "app/faces/glyph.h"
#include "app/faces/svg_attributes.h"
#include "app/faces/svg_writer.h"
#include "app/ui/css_number.h"
#include "app/ui/svg.h"

namespace velmora {
namespace {

class AttributesOf final : public AttributeSink {
 public:
  explicit AttributesOf(ElementNode& node) : node_(node) {}
  void attribute(std::string_view name, std::string_view value) override {
    addPart(node_, AttributePart{std::string(name), std::string(value)});
  }

 private:
  ElementNode& node_;
};

// What stood at an element's place in the last drawing: the element and its view.
struct DrawnBefore {
  const Element& element;
  const View& view;
};

View keptOrDrawn(const Element& element, const PickHandler& onPick, const DrawnBefore& before);

// The view of `element`. A group drawn `before` keeps the views of its children that did
// not change.
View elementView(const Element& element, const PickHandler& onPick,
                 const DrawnBefore* before = nullptr) {
  ElementNode node;
  node.ns = Namespace::svg;
  node.tag = svgTagName(element.shape);
  const ElementNode* nodeBefore = before ? before->view.element() : nullptr;
  // A changed element mostly keeps its attributes: room for as many as it had.
  if (nodeBefore) node.attributes.reserve(nodeBefore->attributes.size());
  AttributesOf attributes(node);
  writeSvgAttributes(element, attributes);
  if (const auto* group = std::get_if<Group>(&element.shape)) {
    const Group* groupBefore = before ? std::get_if<Group>(&before->element.shape) : nullptr;
    const size_t kept = groupBefore && nodeBefore ? std::min(groupBefore->children.size(),
                                                             nodeBefore->children.size())
                                                  : 0;
    node.children.reserve(group->children.size());
    for (size_t i = 0; i < group->children.size(); ++i) {
      const Element& child = group->children[i];
      node.children.push_back(
          i < kept ? keptOrDrawn(child, onPick, {groupBefore->children[i], nodeBefore->children[i]})
                   : elementView(child, onPick));
    }
  } else if (const auto* text = std::get_if<Text>(&element.shape)) {
    addPart(node, std::string_view(text->content));
  }
  if (element.pick && onPick) {
    addPart(node, css("cursor", "pointer"));
    // Handlers run from the innermost element out; the first picked one claims the tap.
    // The release goes on up and to the window: gesture areas and pressables around the
    // dial follow their pointers to the end.
    addPart(node, on(EventKind::pointerUp, [pick = *element.pick, onPick](Event& event) {
              if (event.claimed()) return;
              event.claim();
              onPick(pick);
            }));
  }
  return View(std::move(node));
}

// The view drawn before when the element is the same, else its new view.
View keptOrDrawn(const Element& element, const PickHandler& onPick, const DrawnBefore& before) {
  return element == before.element ? before.view : elementView(element, onPick, &before);
}

// An svg of `sizePx` pixels showing a canvas of `canvasSize` units. Named by `description`,
// it is one image to assistive tools (its texts are not read one by one); without one, they
// pass over it.
View canvasView(double sizePx, std::vector<View> children, double canvasSize = CANVAS_SIZE,
                const std::string& description = {}) {
  ElementNode root;
  root.ns = Namespace::svg;
  root.tag = "svg";
  const std::string side = cssNumber(sizePx);
  const std::string canvas = cssNumber(canvasSize);
  root.attributes.reserve(5);  // the size, the viewBox and the two that name it or hide it
  addPart(root, attr("width", side));
  addPart(root, attr("height", side));
  addPart(root, attr("viewBox", "0 0 " + canvas + " " + canvas));
  if (description.empty()) {
    addPart(root, attr("aria-hidden", "true"));
  } else {
    addPart(root, attr("role", "img"));
    addPart(root, attr("aria-label", description));
  }
  root.children = std::move(children);
  return View(std::move(root));
}

}  // namespace

View dialSvgView(const DisplayList& drawing, double sizePx, const PickHandler& onPick) {
  std::vector<View> children;
  children.reserve(drawing.size());
  for (const Element& element : drawing) children.push_back(elementView(element, onPick));
  return canvasView(sizePx, std::move(children));
}

View glyphIcon(std::string_view kind, std::string_view colour, double boxPx, double sizePx) {
  DisplayList drawing;
  Glyph(drawing, kind, boxPx / 2, boxPx / 2, sizePx, colour);
  std::vector<View> children;
  for (const Element& element : drawing) children.push_back(elementView(element, {}));
  return canvasView(boxPx, std::move(children), boxPx);
}

const std::vector<View>& ElementViews::update(const DisplayList& drawing,
                                              const PickHandler& onPick) {
  if (onPick != drawnWith_) {
    drawn_.clear();
    drawnWith_ = onPick;
  }
  views_.resize(drawing.size());
  for (size_t i = 0; i < drawing.size(); ++i) {
    views_[i] = i < drawn_.size() ? keptOrDrawn(drawing[i], onPick, {drawn_[i], views_[i]})
                                  : elementView(drawing[i], onPick);
  }
  drawn_ = drawing;  // assigned element by element, into the storage of the last drawing
  return views_;
}

View LiveDialSvg::view(const DialInputs& inputs, double sizePx, const PickHandler& onPick,
                       DialRole role) {
  LocalDateTime minute = inputs.now;
  minute.second = 0;
  minute.millisecond = 0;
  UnderKey key{.scene = inputs, .minute = minute, .onPick = onPick};
  if (key != drawnUnder_) {
    const DialInputs atMinute{inputs, minute};
    underGroup_ = svg::g(std::vector<View>(under_.update(DialUnderHands(atMinute), onPick)));
    drawnUnder_.emplace(std::move(key));
    description_ = role == DialRole::described ? dialDescription(atMinute) : std::string();
  }
  // The hands report no picks: taps pass through them to the face.
  handsDrawing_.clear();
  DialHands(inputs, handsDrawing_);
  const std::vector<View>& hands = hands_.update(handsDrawing_, {});
  std::vector<View> children;
  children.reserve(1 + hands.size());
  children.push_back(underGroup_);
  children.insert(children.end(), hands.begin(), hands.end());
  return canvasView(sizePx, std::move(children), CANVAS_SIZE, description_);
}

}  // namespace velmora
