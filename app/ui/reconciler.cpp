#include "app/ui/reconciler.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

// The DOM node that stands for a mounted node: its own, or its drawing's for a component.
NodeId domOf(const MountedNode& node) {
  const MountedNode* current = &node;
  while (current->isComponent()) {
    if (current->children.empty()) return 0;
    current = current->children.front().get();
  }
  return current->dom;
}

// Whether `view` in slot `position` is the same node as `old`, to be patched rather
// than replaced: the same key (or, without keys, the same slot) and the same kind.
bool matches(const MountedNode& old, const View& view, std::uint32_t position) {
  const std::string& key = view.key();
  if (key != old.view.key()) return false;
  if (key.empty() && old.position != position) return false;
  if (const ElementNode* element = view.element()) {
    const ElementNode* before = old.view.element();
    return before && before->ns == element->ns && before->tag == element->tag;
  }
  if (view.text()) return old.view.text() != nullptr;
  if (const ComponentNode* component = view.component()) {
    const ComponentNode* before = old.view.component();
    return before && before->factory->type() == component->factory->type();
  }
  return false;
}

// Writes the differences between two lists sorted by name.
template <class Set, class Remove>
void diffSorted(const std::vector<Attribute>& before, const std::vector<Attribute>& after, Set set,
                Remove remove) {
  auto old = before.begin();
  auto fresh = after.begin();
  while (old != before.end() || fresh != after.end()) {
    if (fresh == after.end() || (old != before.end() && old->name < fresh->name)) {
      remove(old->name);
      ++old;
    } else if (old == before.end() || fresh->name < old->name) {
      set(fresh->name, fresh->value);
      ++fresh;
    } else {
      if (old->value != fresh->value) set(fresh->name, fresh->value);
      ++old;
      ++fresh;
    }
  }
}

// Puts the nodes in order of depth, keeping the order of marking within a depth. An
// insertion sort: a frame marks a few components, and it is far less code than
// std::stable_sort.
void sortShallowestFirst(std::vector<MountedNode*>& nodes) {
  for (auto next = nodes.begin(); next != nodes.end(); ++next) {
    MountedNode* const node = *next;
    auto hole = next;
    for (; hole != nodes.begin() && (*(hole - 1))->depth > node->depth; --hole) {
      *hole = *(hole - 1);
    }
    *hole = node;
  }
}

// Marks the entries of the longest strictly increasing run of `sources` (entries below 0
// take no part): the nodes that can stay while the others move around them.
std::vector<bool> longestIncreasingRun(const std::vector<std::ptrdiff_t>& sources) {
  std::vector<std::size_t> tails;  // tails[length - 1]: index ending the best run of that length
  std::vector<std::ptrdiff_t> previous(sources.size(), -1);
  for (std::size_t index = 0; index < sources.size(); ++index) {
    if (sources[index] < 0) continue;
    const auto at = std::lower_bound(
        tails.begin(), tails.end(), sources[index],
        [&](std::size_t tail, std::ptrdiff_t value) { return sources[tail] < value; });
    if (at != tails.begin()) previous[index] = static_cast<std::ptrdiff_t>(*(at - 1));
    if (at == tails.end()) {
      tails.push_back(index);
    } else {
      *at = index;
    }
  }
  std::vector<bool> stays(sources.size(), false);
  for (std::ptrdiff_t index = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back());
       index >= 0; index = previous[static_cast<std::size_t>(index)]) {
    stays[static_cast<std::size_t>(index)] = true;
  }
  return stays;
}

}  // namespace

Reconciler::Reconciler(Runtime& runtime)
    : runtime_(runtime), container_(std::make_unique<MountedNode>()) {
  container_->dom = ROOT_CONTAINER_NODE;
  byId_.assign(FIRST_FREE_ID, nullptr);
  byId_[ROOT_CONTAINER_NODE] = container_.get();
}

Reconciler::~Reconciler() {
  for (auto& child : container_->children) unmount(*child);
}

const MountedNode* Reconciler::find(NodeId dom) const {
  return dom < byId_.size() ? byId_[dom] : nullptr;
}

NodeId Reconciler::allocateId(MountedNode& node) {
  NodeId id;
  if (freeIds_.empty()) {
    id = static_cast<NodeId>(byId_.size());
    byId_.push_back(&node);
  } else {
    id = freeIds_.back();
    freeIds_.pop_back();
    byId_[id] = &node;
  }
  return id;
}

void Reconciler::drawFrame(const View* root, EditSink& sink) {
  sink_ = &sink;
  if (root) reconcileChildren(*container_, std::vector<View>{*root});
  drawQueue_.swap(dirty_);  // the lists trade storage: marking and drawing allocate nothing
  sortShallowestFirst(drawQueue_);
  for (std::size_t index = 0; index < drawQueue_.size(); ++index) {
    if (MountedNode* node = drawQueue_[index]) drawComponent(*node, Anchor::lookUp());
  }
  drawQueue_.clear();
  runMountedHooks();
  sink_ = nullptr;
}

void Reconciler::markDirty(MountedNode& node) {
  if (node.dirty) return;
  node.dirty = true;
  dirty_.push_back(&node);
}

void Reconciler::clearDirty(MountedNode& node) {
  if (!node.dirty) return;
  node.dirty = false;
  std::erase(dirty_, &node);
  std::replace(drawQueue_.begin(), drawQueue_.end(), &node, static_cast<MountedNode*>(nullptr));
}

void Reconciler::runMountedHooks() {
  // Children were queued before their parents, so they hear first.
  for (Component* component : std::exchange(mountedHooks_, {})) {
    component->mounted();
  }
}

std::unique_ptr<MountedNode> Reconciler::create(const View& view, MountedNode* parent,
                                                std::uint32_t position) {
  auto node = std::make_unique<MountedNode>();
  node->view = view;
  node->parent = parent;
  node->depth = parent ? parent->depth + 1 : 0;
  node->position = position;
  if (const ElementNode* element = view.element()) {
    node->dom = allocateId(*node);
    sink_->createElement(node->dom, element->ns, element->tag);
    for (const Attribute& attribute : element->attributes) {
      sink_->setAttribute(node->dom, attribute.name, attribute.value);
    }
    for (const Attribute& property : element->style) {
      sink_->setStyle(node->dom, property.name, property.value);
    }
    node->handlerMask = element->handlerMask();
    if (node->handlerMask != 0) sink_->setHandlers(node->dom, node->handlerMask);
    for (std::size_t index = 0; index < element->children.size(); ++index) {
      const View& childView = element->children[index];
      if (childView.empty()) continue;
      auto child = create(childView, node.get(), static_cast<std::uint32_t>(index));
      if (const NodeId childDom = domOf(*child)) sink_->appendChild(node->dom, childDom);
      node->children.push_back(std::move(child));
    }
  } else if (const TextNode* text = view.text()) {
    node->dom = allocateId(*node);
    sink_->createText(node->dom, text->text);
  } else if (const ComponentNode* component = view.component()) {
    node->instance = component->factory->create(runtime_);
    node->instance->node_ = node.get();
    Component& instance = *node->instance;
    instance.beginDrawing();
    const View output = instance.render();
    instance.endDrawing();
    if (!output.empty()) node->children.push_back(create(output, node.get(), 0));
    mountedHooks_.push_back(&instance);
  }
  return node;
}

void Reconciler::patch(MountedNode& node, const View& view, Anchor anchor) {
  if (node.view.sameNode(view) && !node.dirty) return;
  if (view.element()) {
    patchElement(node, view);
  } else if (const TextNode* text = view.text()) {
    if (node.view.text()->text != text->text) sink_->setText(node.dom, text->text);
    node.view = view;
  } else if (const ComponentNode* component = view.component()) {
    const bool propsChanged =
        !node.view.sameNode(view) && component->factory->update(*node.instance);
    node.view = view;
    if (propsChanged || node.dirty) drawComponent(node, anchor);
  }
}

void Reconciler::patchElement(MountedNode& node, const View& view) {
  const ElementNode& after = *view.element();
  {
    const ElementNode& before = *node.view.element();
    const NodeId dom = node.dom;
    diffSorted(
        before.attributes, after.attributes,
        [&](const std::string& name, const std::string& value) {
          sink_->setAttribute(dom, name, value);
        },
        [&](const std::string& name) { sink_->removeAttribute(dom, name); });
    diffSorted(
        before.style, after.style,
        [&](const std::string& name, const std::string& value) {
          sink_->setStyle(dom, name, value);
        },
        [&](const std::string& name) { sink_->removeStyle(dom, name); });
  }
  const std::uint32_t mask = after.handlerMask();
  if (mask != node.handlerMask) {
    node.handlerMask = mask;
    sink_->setHandlers(node.dom, mask);
  }
  node.view = view;
  reconcileChildren(node, after.children);
}

void Reconciler::drawComponent(MountedNode& node, Anchor anchor) {
  clearDirty(node);
  Component& instance = *node.instance;
  instance.beginDrawing();
  const View output = instance.render();
  instance.endDrawing();
  drawSingle(node, output, anchor);
}

void Reconciler::drawSingle(MountedNode& node, const View& output, Anchor anchor) {
  MountedNode* old = node.children.empty() ? nullptr : node.children.front().get();
  if (old && !output.empty() && matches(*old, output, 0)) {
    patch(*old, output, anchor);
    return;
  }
  std::unique_ptr<MountedNode> fresh = output.empty() ? nullptr : create(output, &node, 0);
  if (fresh) {
    if (const NodeId freshDom = domOf(*fresh)) {
      const NodeId oldDom = old ? domOf(*old) : 0;
      place(node, freshDom, oldDom != 0 ? Anchor::at(oldDom) : anchor);
    }
  }
  if (old) removeSubtree(std::move(node.children.front()));
  node.children.clear();
  if (fresh) node.children.push_back(std::move(fresh));
}

void Reconciler::place(const MountedNode& node, NodeId child, Anchor anchor) {
  const NodeId before = anchor.known ? anchor.before : nextDomSibling(node);
  const NodeId parent = domParentOf(node);
  if (before != 0) {
    sink_->insertBefore(parent, child, before);
  } else {
    sink_->appendChild(parent, child);
  }
}

NodeId Reconciler::domParentOf(const MountedNode& node) const {
  const MountedNode* parent = node.parent;
  while (parent->isComponent()) parent = parent->parent;
  return parent->dom;
}

NodeId Reconciler::nextDomSibling(const MountedNode& node) const {
  for (const MountedNode* current = &node; current->parent; current = current->parent) {
    const auto& siblings = current->parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [current](const auto& sibling) { return sibling.get() == current; });
    if (at != siblings.end()) {
      for (++at; at != siblings.end(); ++at) {
        if (const NodeId dom = domOf(**at)) return dom;
      }
    }
    // A component shares its DOM place with its drawing: look after the component.
    if (!current->parent->isComponent()) return 0;
  }
  return 0;
}

void Reconciler::reconcileChildren(MountedNode& parent, const std::vector<View>& views) {
  auto& old = parent.children;
  std::size_t newStart = 0;
  std::size_t newEnd = views.size();
  std::size_t oldStart = 0;
  std::size_t oldEnd = old.size();
  const auto skipEmptyAtStart = [&] {
    while (newStart < newEnd && views[newStart].empty()) ++newStart;
  };
  const auto skipEmptyAtEnd = [&] {
    while (newEnd > newStart && views[newEnd - 1].empty()) --newEnd;
  };
  const auto slot = [](std::size_t index) { return static_cast<std::uint32_t>(index); };

  // The common start stays where it is.
  for (skipEmptyAtStart(); newStart < newEnd && oldStart < oldEnd; skipEmptyAtStart()) {
    if (!matches(*old[oldStart], views[newStart], slot(newStart))) break;
    patch(*old[oldStart], views[newStart], Anchor::lookUp());
    ++oldStart;
    ++newStart;
  }
  // So does the common end.
  NodeId anchor = 0;  // the first DOM node after the part still to do; 0 appends
  for (skipEmptyAtEnd(); newStart < newEnd && oldStart < oldEnd; skipEmptyAtEnd()) {
    MountedNode& node = *old[oldEnd - 1];
    if (!matches(node, views[newEnd - 1], slot(newEnd - 1))) break;
    patch(node, views[newEnd - 1], Anchor::at(anchor));
    if (const NodeId dom = domOf(node)) anchor = dom;
    --oldEnd;
    --newEnd;
  }
  if (newStart == newEnd && oldStart == oldEnd) return;
  reconcileMiddle(parent, views, newStart, newEnd, oldStart, oldEnd, anchor);
}

void Reconciler::reconcileMiddle(MountedNode& parent, const std::vector<View>& views,
                                 std::size_t newStart, std::size_t newEnd, std::size_t oldStart,
                                 std::size_t oldEnd, NodeId anchor) {
  auto& old = parent.children;

  // The old nodes of the middle by key, or by slot when they have none.
  std::map<std::string_view, std::size_t> byKey;
  std::map<std::uint32_t, std::size_t> bySlot;
  for (std::size_t index = oldStart; index < oldEnd; ++index) {
    const std::string& key = old[index]->view.key();
    if (key.empty()) {
      bySlot.emplace(old[index]->position, index);
    } else {
      byKey.emplace(key, index);
    }
  }

  // Which old node each new view takes over, if any.
  std::vector<std::ptrdiff_t> sources(newEnd - newStart, -1);
  std::vector<bool> taken(old.size(), false);
  for (std::size_t index = newStart; index < newEnd; ++index) {
    const View& view = views[index];
    if (view.empty()) continue;
    const std::string& key = view.key();
    const auto found = key.empty() ? bySlot.find(static_cast<std::uint32_t>(index)) : bySlot.end();
    std::size_t candidate = old.size();
    if (!key.empty()) {
      if (const auto keyed = byKey.find(key); keyed != byKey.end()) candidate = keyed->second;
    } else if (found != bySlot.end()) {
      candidate = found->second;
    }
    if (candidate < old.size() && !taken[candidate] &&
        matches(*old[candidate], view, static_cast<std::uint32_t>(index))) {
      taken[candidate] = true;
      sources[index - newStart] = static_cast<std::ptrdiff_t>(candidate);
    }
  }

  for (std::size_t index = oldStart; index < oldEnd; ++index) {
    if (!taken[index]) removeSubtree(std::move(old[index]));
  }

  // From the end, each node goes before the one after it; the longest run that kept its
  // order does not move.
  const std::vector<bool> stays = longestIncreasingRun(sources);
  std::vector<std::unique_ptr<MountedNode>> middle(newEnd - newStart);
  for (std::size_t index = newEnd; index-- > newStart;) {
    const View& view = views[index];
    if (view.empty()) continue;
    const std::size_t offset = index - newStart;
    std::unique_ptr<MountedNode> node;
    if (sources[offset] >= 0) {
      node = std::move(old[static_cast<std::size_t>(sources[offset])]);
      if (!stays[offset]) {
        if (const NodeId dom = domOf(*node)) place(*node, dom, Anchor::at(anchor));
      }
      node->position = static_cast<std::uint32_t>(index);
      patch(*node, view, Anchor::at(anchor));
    } else {
      node = create(view, &parent, static_cast<std::uint32_t>(index));
      if (const NodeId dom = domOf(*node)) place(*node, dom, Anchor::at(anchor));
    }
    if (const NodeId dom = domOf(*node)) anchor = dom;
    middle[offset] = std::move(node);
  }

  std::vector<std::unique_ptr<MountedNode>> children;
  children.reserve(oldStart + middle.size() + (old.size() - oldEnd));
  for (std::size_t index = 0; index < oldStart; ++index) children.push_back(std::move(old[index]));
  for (auto& node : middle) {
    if (node) children.push_back(std::move(node));
  }
  for (std::size_t index = oldEnd; index < old.size(); ++index) {
    children.push_back(std::move(old[index]));
  }
  old = std::move(children);
}

void Reconciler::removeSubtree(std::unique_ptr<MountedNode> node) {
  if (const NodeId dom = domOf(*node)) sink_->remove(dom);
  unmount(*node);
}

void Reconciler::unmount(MountedNode& node) {
  if (node.instance) {
    node.instance->unmounted();
    node.instance->node_ = nullptr;
    std::erase(mountedHooks_, node.instance.get());
    clearDirty(node);
  }
  for (auto& child : node.children) unmount(*child);
  if (node.dom != 0) {
    byId_[node.dom] = nullptr;
    freeIds_.push_back(node.dom);
  }
}

}  // namespace velmora
