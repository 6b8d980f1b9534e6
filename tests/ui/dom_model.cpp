#include "tests/ui/dom_model.h"

#include <algorithm>

#include "app/core/function.h"
#include "tests/ui/edit_recorder.h"

namespace velmora {

DomModel::DomModel() {
  Node container;
  container.tag = "div";
  nodes_.emplace(ROOT_CONTAINER_NODE, std::move(container));
}

void DomModel::fault(std::string_view edit, NodeId node, std::string_view problem) {
  faults_.push_back(std::string(edit) + " " + std::to_string(node) + ": " + std::string(problem));
}

DomModel::Node* DomModel::find(NodeId node, std::string_view edit) {
  const auto found = nodes_.find(node);
  if (found == nodes_.end()) {
    fault(edit, node, "no such node");
    return nullptr;
  }
  return &found->second;
}

const DomModel::Node* DomModel::find(NodeId node) const {
  const auto found = nodes_.find(node);
  return found == nodes_.end() ? nullptr : &found->second;
}

void DomModel::create(NodeId node, Node created, std::string_view edit) {
  if (node == WINDOW_NODE || nodes_.contains(node)) {
    fault(edit, node, "id in use");
    return;
  }
  nodes_.emplace(node, std::move(created));
}

void DomModel::createElement(NodeId node, Namespace ns, std::string_view tag) {
  Node created;
  created.ns = ns;
  created.tag = std::string(tag);
  create(node, std::move(created), "create");
}

void DomModel::createText(NodeId node, std::string_view text) {
  Node created;
  created.isText = true;
  created.text = std::string(text);
  create(node, std::move(created), "text");
}

void DomModel::setAttribute(NodeId node, std::string_view name, std::string_view value) {
  if (Node* target = find(node, "attr")) target->attributes[std::string(name)] = std::string(value);
}

void DomModel::removeAttribute(NodeId node, std::string_view name) {
  if (Node* target = find(node, "unattr")) target->attributes.erase(std::string(name));
}

void DomModel::setStyle(NodeId node, std::string_view property, std::string_view value) {
  if (Node* target = find(node, "style")) target->style[std::string(property)] = std::string(value);
}

void DomModel::removeStyle(NodeId node, std::string_view property) {
  if (Node* target = find(node, "unstyle")) target->style.erase(std::string(property));
}

void DomModel::setText(NodeId node, std::string_view text) {
  Node* target = find(node, "settext");
  if (!target) return;
  if (!target->isText) fault("settext", node, "not a text node");
  target->text = std::string(text);
}

void DomModel::setHandlers(NodeId node, std::uint32_t eventMask) {
  if (Node* target = find(node, "handlers")) target->handlers = eventMask;
}

void DomModel::detach(NodeId node) {
  Node& child = nodes_.at(node);
  if (child.parent == 0) return;
  auto& siblings = nodes_.at(child.parent).children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  child.parent = 0;
}

void DomModel::place(NodeId parent, NodeId child, NodeId before, std::string_view edit) {
  Node* parentNode = find(parent, edit);
  if (!parentNode || !find(child, edit)) return;
  if (parentNode->isText) return fault(edit, parent, "a text node has no children");
  for (NodeId ancestor = parent; ancestor != 0; ancestor = nodes_.at(ancestor).parent) {
    if (ancestor == child) return fault(edit, child, "would contain itself");
  }
  if (before != 0) {
    const auto& siblings = parentNode->children;
    if (before == child || std::find(siblings.begin(), siblings.end(), before) == siblings.end()) {
      return fault(edit, before, "not a child of " + std::to_string(parent));
    }
  }
  detach(child);
  auto& siblings = nodes_.at(parent).children;
  const auto at =
      before == 0 ? siblings.end() : std::find(siblings.begin(), siblings.end(), before);
  siblings.insert(at, child);
  nodes_.at(child).parent = parent;
}

void DomModel::appendChild(NodeId parent, NodeId child) { place(parent, child, 0, "append"); }

void DomModel::insertBefore(NodeId parent, NodeId child, NodeId before) {
  if (before == 0) return fault("insert", before, "no such node");
  place(parent, child, before, "insert");
}

void DomModel::erase(NodeId node) {
  for (const NodeId child : nodes_.at(node).children) erase(child);
  nodes_.erase(node);
}

void DomModel::remove(NodeId node) {
  if (node == ROOT_CONTAINER_NODE) return fault("remove", node, "the container stays");
  if (!find(node, "remove")) return;
  detach(node);
  erase(node);
}

std::size_t DomModel::detachedCount() const {
  std::size_t detached = 0;
  for (const auto& [id, node] : nodes_) {
    if (id != ROOT_CONTAINER_NODE && node.parent == 0) ++detached;
  }
  return detached;
}

NodeId DomModel::parentOf(NodeId node) const {
  const Node* found = find(node);
  return found ? found->parent : 0;
}

std::vector<NodeId> DomModel::childrenOf(NodeId node) const {
  const Node* found = find(node);
  return found ? found->children : std::vector<NodeId>{};
}

std::uint32_t DomModel::handlersOf(NodeId node) const {
  const Node* found = find(node);
  return found ? found->handlers : 0;
}

std::string DomModel::styleOf(NodeId node, const std::string& property) const {
  const Node* found = find(node);
  if (!found) return {};
  const auto value = found->style.find(property);
  return value == found->style.end() ? std::string{} : value->second;
}

std::string DomModel::attributeOf(NodeId node, const std::string& name) const {
  const Node* found = find(node);
  if (!found) return {};
  const auto value = found->attributes.find(name);
  return value == found->attributes.end() ? std::string{} : value->second;
}

bool DomModel::hasAttribute(NodeId node, const std::string& name) const {
  const Node* found = find(node);
  return found && found->attributes.contains(name);
}

void DomModel::writeHtml(NodeId id, Markup markup, std::string& out) const {
  const Node& node = nodes_.at(id);
  if (node.isText) {
    out += node.text;
    return;
  }
  const std::string tag =
      (markup == Markup::detailed && node.ns == Namespace::svg ? "svg:" : "") + node.tag;
  out += '<' + tag;
  for (const auto& [name, value] : node.attributes) out += ' ' + name + "=\"" + value + '"';
  if (!node.style.empty()) {
    out += " style=\"";
    for (const auto& [property, value] : node.style) out += property + ':' + value + ';';
    out += '"';
  }
  if (markup == Markup::detailed && node.handlers != 0) {
    out += " on=\"" + eventMaskText(node.handlers) + '"';
  }
  out += '>';
  for (const NodeId child : node.children) writeHtml(child, markup, out);
  out += "</" + tag + '>';
}

std::string DomModel::html(NodeId node, Markup markup) const {
  std::string out;
  if (const Node* found = find(node)) {
    for (const NodeId child : found->children) writeHtml(child, markup, out);
  }
  return out;
}

std::string DomModel::textContent(NodeId node) const {
  const Node* found = find(node);
  if (!found) return {};
  if (found->isText) return found->text;
  std::string text;
  for (const NodeId child : found->children) text += textContent(child);
  return text;
}

NodeId DomModel::findByText(const std::string& text, NodeId within) const {
  const Function<NodeId(NodeId)> search = [&](NodeId id) -> NodeId {
    const Node& node = nodes_.at(id);
    if (node.isText) return 0;
    for (const NodeId child : node.children) {
      if (const NodeId inner = search(child)) return inner;
    }
    return id != ROOT_CONTAINER_NODE && textContent(id) == text ? id : 0;
  };
  return search(within);
}

std::vector<NodeId> DomModel::findByTag(const std::string& tag) const {
  std::vector<NodeId> found;
  const Function<void(NodeId)> search = [&](NodeId id) {
    const Node& node = nodes_.at(id);
    if (node.isText) return;
    if (id != ROOT_CONTAINER_NODE && node.tag == tag) found.push_back(id);
    for (const NodeId child : node.children) search(child);
  };
  search(ROOT_CONTAINER_NODE);
  return found;
}

}  // namespace velmora
