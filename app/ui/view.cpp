/*
 * Turns the parts given to an element into the fields of its node. Overloads of addPart pick the
 * field by the part's type, and attributes, styles and handlers go in by binary search, which
 * relies on the lists being sorted already. The finished node is then moved into a View, whose
 * copies share it. Because parts are applied in the order given, a later attribute or style value
 * replaces an earlier one of the same name.
 */
#include "app/ui/view.h"

#include <algorithm>

#include "app/ui/css_number.h"

namespace velmora {
namespace {

// Sets `name` in a list kept sorted by name. A value given as a view is copied into the
// buffer of the attribute of that name, when there is one.
template <class Text>
void setSorted(std::vector<Attribute>& list, Text&& name, Text&& value) {
  // Finds the first name not less than the wanted one, which is either the match or the place to
  // insert. With class and id in the list, href goes in between them, while a second id replaces
  // the value and leaves the length as it was.
  const auto at = std::lower_bound(
      list.begin(), list.end(), name,
      [](const Attribute& item, std::string_view wanted) { return item.name < wanted; });
  if (at != list.end() && at->name == name) {
    at->value = std::forward<Text>(value);
  } else {
    list.insert(at, Attribute{std::string(std::forward<Text>(name)),
                              std::string(std::forward<Text>(value))});
  }
}

}  // namespace

// Folds the kinds into one bit set, so two nodes' kinds can be compared as plain numbers without
// walking their handlers.
std::uint32_t ElementNode::handlerMask() const {
  std::uint32_t mask = 0;
  for (const HandlerSlot& slot : handlers) mask |= eventBit(slot.kind);
  return mask;
}

const EventHandler* ElementNode::handlerFor(EventKind kind) const {
  for (const HandlerSlot& slot : handlers) {
    if (slot.kind == kind) return &slot.handler;
  }
  return nullptr;
}

View::View(ElementNode element) : node_(std::make_shared<Node>(std::move(element))) {}
View::View(TextNode text) : node_(std::make_shared<Node>(std::move(text))) {}
View::View(ComponentNode component) : node_(std::make_shared<Node>(std::move(component))) {}

const std::string& View::key() const {
  // Static, because the function returns a reference that must stay valid after the call, also for
  // text and empty views.
  static const std::string none;
  if (const ElementNode* node = element()) return node->key;
  if (const ComponentNode* node = component()) return node->key;
  return none;
}

void setAttribute(ElementNode& element, std::string_view name, std::string_view value) {
  setSorted(element.attributes, name, value);
}

Key key(std::string value) { return Key{std::move(value)}; }

AttributePart attr(std::string name, std::string value) {
  return AttributePart{std::move(name), std::move(value)};
}

AttributePart attr(std::string name, double value) {
  return AttributePart{std::move(name), cssNumber(value)};
}

StyleDeclaration css(std::string property, std::string value) {
  return StyleDeclaration{std::move(property), std::move(value)};
}

HandlerPart on(EventKind kind, EventHandler handler) {
  return HandlerPart{kind, std::move(handler)};
}

void addPart(ElementNode& element, Key&& part) { element.key = std::move(part.value); }

void addPart(ElementNode& element, AttributePart&& part) {
  setSorted(element.attributes, std::move(part.name), std::move(part.value));
}

void addPart(ElementNode& element, StyleDeclaration&& part) {
  setSorted(element.style, std::move(part.property), std::move(part.value));
}

// Copies the declaration, so a style record applied to several elements stays intact.
void addPart(ElementNode& element, const StyleDeclaration& part) {
  setSorted(element.style, part.property, part.value);
}

void addPart(ElementNode& element, const Style& part) {
  for (const StyleDeclaration& declaration : part) addPart(element, declaration);
}

void addPart(ElementNode& element, HandlerPart&& part) {
  // An empty handler gets no slot, so its kind stays out of handlerMask and the stored handlers
  // can be called without a check.
  if (!part.handler) return;
  auto& handlers = element.handlers;
  const auto at =
      std::lower_bound(handlers.begin(), handlers.end(), part.kind,
                       [](const HandlerSlot& slot, EventKind kind) { return slot.kind < kind; });
  if (at != handlers.end() && at->kind == part.kind) {
    // The old handler is moved into the closure that then takes its slot, which keeps one slot per
    // kind. A third handler wraps the pair again, so the order stays first, second, third.
    // Stopping propagation in the first does not hold back the second, since both run within one
    // call.
    at->handler = [first = std::move(at->handler), second = std::move(part.handler)](Event& event) {
      first(event);
      second(event);
    };
  } else {
    handlers.insert(at, HandlerSlot{part.kind, std::move(part.handler)});
  }
}

void addPart(ElementNode& element, View&& child) { element.children.push_back(std::move(child)); }

void addPart(ElementNode& element, const View& child) { element.children.push_back(child); }

void addPart(ElementNode& element, std::vector<View>&& children) {
  // With no children yet, the caller's whole list is taken over instead of moving its views one by
  // one.
  if (element.children.empty()) {
    element.children = std::move(children);
    return;
  }
  element.children.insert(element.children.end(), std::make_move_iterator(children.begin()),
                          std::make_move_iterator(children.end()));
}

void addPart(ElementNode& element, std::string_view text) {
  element.children.push_back(textNode(std::string(text)));
}

// Reserves room but adds nothing. Children passed as a list or as strings, and declarations inside
// a Style, are not in element()'s counts, so the lists may still grow beyond it.
ElementNode emptyElement(Namespace ns, std::string tag, std::size_t attributes,
                         std::size_t declarations, std::size_t children) {
  ElementNode node;
  node.ns = ns;
  node.tag = std::move(tag);
  node.attributes.reserve(attributes);
  node.style.reserve(declarations);
  node.children.reserve(children);
  return node;
}

View textNode(std::string text) { return View(TextNode{std::move(text)}); }

}  // namespace velmora
