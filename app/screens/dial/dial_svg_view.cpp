#include "app/screens/dial/dial_svg_view.h"

#include <algorithm>
#include <variant>

#include "app/faces/dial_view.h"
#include "app/faces/glyph.h"
#include "app/faces/svg_attributes.h"
#include "app/faces/svg_writer.h"
#include "app/screens/dial/dial_description.h"
#include "app/ui/css_number.h"

namespace velmora {
namespace {

// Writes attributes into a node, each value into the attribute of the same name where the
// node has one, and counts them.
class AttributesOf final : public AttributeSink {
 public:
  explicit AttributesOf(ElementNode& node) : node_(node) {}
  void attribute(std::string_view name, std::string_view value) override {
    setAttribute(node_, name, value);
    ++written_;
  }
  std::size_t written() const { return written_; }

 private:
  ElementNode& node_;
  std::size_t written_ = 0;
};

// Gives `node` the attributes that `write` writes to a sink (each name once), and no others.
// A node filled again with the same names keeps all their buffers.
template <class Write>
void fillAttributes(ElementNode& node, const Write& write) {
  AttributesOf attributes(node);
  write(attributes);
  if (attributes.written() == node.attributes.size()) return;
  node.attributes.clear();  // some it had are written no more: the list is made afresh
  AttributesOf afresh(node);
  write(afresh);
}

// Gives a text element its characters, in its one text child, filled again in place when
// only the element holds it.
void fillText(ElementNode& node, std::string_view content) {
  if (node.children.size() == 1) {
    if (TextNode* text = node.children.front().sole<TextNode>()) {
      text->text = content;
      return;
    }
  }
  node.children.clear();
  addPart(node, content);
}

// What stood at an element's place in the last drawing: the element and its view.
struct DrawnBefore {
  const Element& element;
  const View& view;
};

View elementView(const Element& element, const PickHandler& onPick,
                 const DrawnBefore* before = nullptr);
View keptOrDrawn(const Element& element, const PickHandler& onPick, const DrawnBefore& before);

// Fills `node`, new or filled before, as the view of `element`. A group drawn `before` keeps
// the views of its children that did not change.
void fillElement(ElementNode& node, const Element& element, const PickHandler& onPick,
                 const DrawnBefore* before = nullptr) {
  node.ns = Namespace::svg;
  node.tag = svgTagName(element.shape);
  const ElementNode* nodeBefore = before ? before->view.element() : nullptr;
  // A changed element mostly keeps its attributes: room for as many as it had.
  if (nodeBefore) node.attributes.reserve(nodeBefore->attributes.size());
  fillAttributes(node, [&element](AttributeSink& sink) { writeSvgAttributes(element, sink); });
  node.style.clear();
  node.handlers.clear();
  if (const auto* text = std::get_if<Text>(&element.shape)) {
    fillText(node, text->content);
  } else if (const auto* group = std::get_if<Group>(&element.shape)) {
    node.children.clear();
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
  } else {
    node.children.clear();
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
}

// The view of `element` in a new node.
View elementView(const Element& element, const PickHandler& onPick, const DrawnBefore* before) {
  ElementNode node;
  fillElement(node, element, onPick, before);
  return View(std::move(node));
}

// The view drawn before when the element is the same, else its new view.
View keptOrDrawn(const Element& element, const PickHandler& onPick, const DrawnBefore& before) {
  return element == before.element ? before.view : elementView(element, onPick, &before);
}

// The viewBox of a square canvas `canvasSize` units across.
std::string viewBoxOf(double canvasSize) {
  const std::string side = cssNumber(canvasSize);
  return "0 0 " + side + " " + side;
}

// The most attributes a canvas has: the size, the viewBox and the two that name it.
constexpr size_t CANVAS_ATTRIBUTES = 5;

// Gives an svg, new or filled before, the attributes that show `viewBox` at `sizePx` pixels.
// Named by `description`, it is one image to assistive tools (its texts are not read one
// by one); without one, they pass over it.
void fillCanvasAttributes(ElementNode& root, double sizePx, std::string_view viewBox,
                          std::string_view description = {}) {
  const std::string side = cssNumber(sizePx);
  fillAttributes(root, [&](AttributeSink& sink) {
    sink.attribute("width", side);
    sink.attribute("height", side);
    sink.attribute("viewBox", viewBox);
    if (description.empty()) {
      sink.attribute("aria-hidden", "true");
    } else {
      sink.attribute("role", "img");
      sink.attribute("aria-label", description);
    }
  });
}

// The svg of `sizePx` pixels showing the elements of `drawing` on a canvas of `canvasSize`
// units, to assistive tools a picture they pass over.
View canvasView(const DisplayList& drawing, double sizePx, double canvasSize,
                const PickHandler& onPick = {}) {
  ElementNode root = emptyElement(Namespace::svg, "svg", CANVAS_ATTRIBUTES, 0, drawing.size());
  fillCanvasAttributes(root, sizePx, viewBoxOf(canvasSize));
  for (const Element& element : drawing) root.children.push_back(elementView(element, onPick));
  return View(std::move(root));
}

}  // namespace

View dialSvgView(const DisplayList& drawing, double sizePx, const PickHandler& onPick) {
  return canvasView(drawing, sizePx, CANVAS_SIZE, onPick);
}

View glyphIcon(std::string_view kind, std::string_view colour, double boxPx, double sizePx) {
  DisplayList drawing;
  Glyph(drawing, kind, boxPx / 2, boxPx / 2, sizePx, colour);
  return canvasView(drawing, boxPx, boxPx);
}

const std::vector<View>& ElementViews::update(const DisplayList& drawing,
                                              const PickHandler& onPick) {
  if (onPick != drawnWith_) {
    drawn_.clear();
    drawnWith_ = onPick;
  }
  views_.resize(drawing.size());
  spares_.resize(drawing.size());
  for (size_t i = 0; i < drawing.size(); ++i) {
    if (i < drawn_.size()) {
      if (drawing[i] == drawn_[i]) continue;  // its view stays
      const DrawnBefore before{drawn_[i], views_[i]};
      fillElement(soleElement(spares_[i]), drawing[i], onPick, &before);
    } else {
      fillElement(soleElement(spares_[i]), drawing[i], onPick);
    }
    std::swap(views_[i], spares_[i]);
  }
  drawn_ = drawing;  // assigned element by element, into the storage of the last drawing
  return views_;
}

View LiveDialSvg::view(const DialInputs& inputs, double sizePx, const PickHandler& onPick,
                       DialRole role) {
  // First, so that the views it showed two drawings ago are let go of and can be refilled.
  ElementNode& root = root_.refill(Namespace::svg, "svg");
  LocalDateTime minute = inputs.now;
  minute.second = 0;
  minute.millisecond = 0;
  UnderKey key{.scene = inputs, .minute = minute, .onPick = onPick};
  if (key != drawnUnder_) {
    const DialInputs atMinute{inputs, minute};
    ElementNode& group = underGroup_.refill(Namespace::svg, "g");
    underDrawing_.clear();
    DialUnderHands(atMinute, underDrawing_);
    const std::vector<View>& under = under_.update(underDrawing_, onPick);
    group.children.assign(under.begin(), under.end());
    drawnUnder_.emplace(std::move(key));
    description_ = role == DialRole::described ? dialDescription(atMinute) : std::string();
  }
  // The hands report no picks: taps pass through them to the face.
  handsDrawing_.clear();
  DialHands(inputs, handsDrawing_);
  const std::vector<View>& hands = hands_.update(handsDrawing_, {});
  static const std::string DIAL_VIEW_BOX = viewBoxOf(CANVAS_SIZE);
  fillCanvasAttributes(root, sizePx, DIAL_VIEW_BOX, description_);
  root.children.reserve(1 + hands.size());
  root.children.push_back(underGroup_.view());
  root.children.insert(root.children.end(), hands.begin(), hands.end());
  return root_.view();
}

}  // namespace velmora
