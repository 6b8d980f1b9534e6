#include "app/ui/alternating_element.h"

#include <utility>

namespace velmora {

ElementNode& soleElement(View& view) {
  if (ElementNode* node = view.sole<ElementNode>()) return *node;
  view = View(ElementNode{});
  return *view.sole<ElementNode>();
}

ElementNode& AlternatingElement::refill(Namespace ns, std::string_view tag) {
  std::swap(shown_, other_);
  ElementNode& node = soleElement(shown_);
  node.ns = ns;
  node.tag = tag;
  node.children.clear();
  return node;
}

}  // namespace velmora
