#pragma once
// View trees: what a view function returns and the reconciler turns into DOM edits.
// A View is a cheap handle to a node (element, text or component) that does not change
// while it is shared, so views are copied and shared freely; a node that is handed back
// unchanged is skipped whole.
//
// Sections: nodes, View, parts (what element helpers accept), element().
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/ui/event.h"

namespace velmora {

class View;
class ComponentFactory;

// ---- Nodes -------------------------------------------------------------------------------

enum class Namespace : std::uint8_t { html, svg };

// An attribute, or a style property in kebab case ("border-radius").
struct Attribute {
  std::string name;
  std::string value;
  friend bool operator==(const Attribute&, const Attribute&) = default;
};

struct HandlerSlot {
  EventKind kind;
  EventHandler handler;
};

struct ElementNode {
  Namespace ns = Namespace::html;
  std::string tag;
  std::string key;                    // empty: the child is known by its position
  std::vector<Attribute> attributes;  // sorted by name, names unique
  std::vector<Attribute> style;       // sorted by property, properties unique
  std::vector<HandlerSlot> handlers;  // sorted by kind, kinds unique
  std::vector<View> children;         // empty views keep their position and draw nothing

  std::uint32_t handlerMask() const;
  const EventHandler* handlerFor(EventKind kind) const;
};

struct TextNode {
  std::string text;
};

// A component to show here: its factory makes the instance or hands it new props.
struct ComponentNode {
  std::string key;
  std::shared_ptr<const ComponentFactory> factory;
};

// ---- View --------------------------------------------------------------------------------

class View {
 public:
  View() = default;  // nothing: a child slot left empty
  explicit View(ElementNode element);
  explicit View(TextNode text);
  explicit View(ComponentNode component);

  bool empty() const { return node_ == nullptr; }
  const ElementNode* element() const {
    return node_ ? std::get_if<ElementNode>(node_.get()) : nullptr;
  }
  const TextNode* text() const { return node_ ? std::get_if<TextNode>(node_.get()) : nullptr; }
  const ComponentNode* component() const {
    return node_ ? std::get_if<ComponentNode>(node_.get()) : nullptr;
  }
  // The key of an element or a component; empty otherwise.
  const std::string& key() const;
  // True when both are the very same node, which then needs no comparison.
  bool sameNode(const View& other) const { return node_ == other.node_; }
  // The node, an ElementNode or a TextNode, when this handle alone holds it; nullptr
  // otherwise. No other view can see it change, so it may be filled again in place, keeping
  // the storage of its strings and lists.
  template <class Kind>
  Kind* sole() {
    return node_.use_count() == 1 ? std::get_if<Kind>(node_.get()) : nullptr;
  }

  // This element with more parts (a further attribute, style or handler, children
  // appended); any other view is wrapped in a div that takes the parts.
  template <class... Parts>
  View with(Parts&&... parts) const;

 private:
  using Node = std::variant<ElementNode, TextNode, ComponentNode>;
  std::shared_ptr<Node> node_;
};

// ---- Parts -------------------------------------------------------------------------------

struct Key {
  std::string value;
};
struct AttributePart {
  std::string name;
  std::string value;
};
struct StyleDeclaration {
  std::string property;
  std::string value;
  friend bool operator==(const StyleDeclaration&, const StyleDeclaration&) = default;
};
// A style record: declarations applied in order, a later one replacing an earlier one.
using Style = std::vector<StyleDeclaration>;
struct HandlerPart {
  EventKind kind;
  EventHandler handler;
};

Key key(std::string value);
AttributePart attr(std::string name, std::string value);
AttributePart attr(std::string name, double value);
StyleDeclaration css(std::string property, std::string value);
// A second handler for the same kind on one element runs after the first.
HandlerPart on(EventKind kind, EventHandler handler);

// Sets an attribute, assigning the value into the attribute of that name when the element
// has one, so that an element filled again in place keeps its buffer.
void setAttribute(ElementNode& element, std::string_view name, std::string_view value);

// Parts are taken by reference, so that building a view moves each part once.
void addPart(ElementNode& element, Key&& part);
void addPart(ElementNode& element, AttributePart&& part);
void addPart(ElementNode& element, StyleDeclaration&& part);
void addPart(ElementNode& element, const StyleDeclaration& part);
void addPart(ElementNode& element, const Style& part);
void addPart(ElementNode& element, HandlerPart&& part);
void addPart(ElementNode& element, View&& child);
void addPart(ElementNode& element, const View& child);
void addPart(ElementNode& element, std::vector<View>&& children);
void addPart(ElementNode& element, std::string_view text);  // a text node child
inline void addPart(ElementNode& element, const std::string& text) {
  addPart(element, std::string_view(text));
}
inline void addPart(ElementNode& element, const char* text) {
  addPart(element, std::string_view(text));
}

// ---- element() ---------------------------------------------------------------------------

// How many of the parts are of type Part, to size the lists once.
template <class Part, class... Parts>
inline constexpr std::size_t PART_COUNT = (std::size_t{0} + ... +
                                           std::is_same_v<std::decay_t<Parts>, Part>);

// An element with room for this many attributes, style declarations and children; out of
// line, since element() is instantiated for every list of parts.
ElementNode emptyElement(Namespace ns, std::string tag, std::size_t attributes,
                         std::size_t declarations, std::size_t children);

template <class... Parts>
View element(Namespace ns, std::string tag, Parts&&... parts) {
  ElementNode node = emptyElement(ns, std::move(tag), PART_COUNT<AttributePart, Parts...>,
                                  PART_COUNT<StyleDeclaration, Parts...>,
                                  PART_COUNT<View, Parts...>);
  (addPart(node, std::forward<Parts>(parts)), ...);
  return View(std::move(node));
}

View textNode(std::string text);

template <class... Parts>
View View::with(Parts&&... parts) const {
  if (const ElementNode* node = element()) {
    ElementNode copy = *node;
    (addPart(copy, std::forward<Parts>(parts)), ...);
    return View(std::move(copy));
  }
  return velmora::element(Namespace::html, "div", *this, std::forward<Parts>(parts)...);
}

}  // namespace velmora
