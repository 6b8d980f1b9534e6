#pragma once
// The reconciler: keeps the tree of what is shown (mounted nodes with their DOM ids and
// component instances) and brings it to a new view tree, writing only the differences to
// an EditSink. Keyed children are matched by key, others by position; nodes that keep
// their order stay, the others move, and only what is gone is removed.
//
// Sections: MountedNode, Reconciler.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ui/component.h"
#include "app/ui/edit_sink.h"
#include "app/ui/view.h"

namespace velmora {

class Runtime;

// One shown node: an element or text with its DOM node, or a component with its
// instance and its drawing (at most one child).
struct MountedNode {
  View view;       // the description drawn last
  NodeId dom = 0;  // 0 for a component, whose DOM node is its drawing's
  MountedNode* parent = nullptr;
  int depth = 0;
  std::uint32_t position = 0;  // the slot among its siblings, which names an unkeyed child
  std::uint32_t handlerMask = 0;
  bool dirty = false;  // a component that asked to be drawn again
  // Declared before the children, so the drawing is destroyed before its component.
  std::unique_ptr<Component> instance;
  std::vector<std::unique_ptr<MountedNode>> children;

  bool isComponent() const { return instance != nullptr; }
};

class Reconciler {
 public:
  explicit Reconciler(Runtime& runtime);
  Reconciler(const Reconciler&) = delete;
  Reconciler& operator=(const Reconciler&) = delete;
  // Tells every component it goes away; writes no edits (the page is closing).
  ~Reconciler();

  // One drawing pass: brings the container's content to `root` when one is given, then
  // draws every component that asked for it, parents before children, then calls the
  // mounted() hooks. Redraws asked for during the pass wait for the next one.
  void drawFrame(const View* root, EditSink& sink);

  void markDirty(MountedNode& node);
  bool hasDirty() const { return !dirty_.empty(); }

  // The element or text node with this DOM id, or nullptr.
  const MountedNode* find(NodeId dom) const;
  // How many DOM nodes are shown (the container not counted).
  std::size_t domNodeCount() const { return byId_.size() - FIRST_FREE_ID - freeIds_.size(); }

 private:
  static constexpr NodeId FIRST_FREE_ID = 2;  // 0 is the window, 1 the container

  // Where a node that gains a DOM node goes: before a known node (0 appends), or after
  // its preceding siblings as the mounted tree says.
  struct Anchor {
    bool known;
    NodeId before;
    static Anchor lookUp() { return {false, 0}; }
    static Anchor at(NodeId before) { return {true, before}; }
  };

  std::unique_ptr<MountedNode> create(const View& view, MountedNode* parent,
                                      std::uint32_t position);
  void patch(MountedNode& node, const View& view, Anchor anchor);
  void patchElement(MountedNode& node, const View& view);
  void drawComponent(MountedNode& node, Anchor anchor);
  void drawSingle(MountedNode& node, const View& output, Anchor anchor);
  void reconcileChildren(MountedNode& parent, const std::vector<View>& views);
  void reconcileMiddle(MountedNode& parent, const std::vector<View>& views, std::size_t newStart,
                       std::size_t newEnd, std::size_t oldStart, std::size_t oldEnd, NodeId anchor);
  void place(const MountedNode& node, NodeId child, Anchor anchor);
  void removeSubtree(std::unique_ptr<MountedNode> node);
  void unmount(MountedNode& node);
  void clearDirty(MountedNode& node);
  void runMountedHooks();

  NodeId allocateId(MountedNode& node);
  NodeId domParentOf(const MountedNode& node) const;
  NodeId nextDomSibling(const MountedNode& node) const;

  Runtime& runtime_;
  EditSink* sink_ = nullptr;  // the sink of the pass under way
  std::unique_ptr<MountedNode> container_;
  std::vector<MountedNode*> byId_;
  std::vector<NodeId> freeIds_;
  std::vector<MountedNode*> dirty_;       // waiting for the next pass
  std::vector<MountedNode*> drawQueue_;   // the pass under way; drawn or gone entries are null
  std::vector<Component*> mountedHooks_;  // components drawn for the first time this pass
};

}  // namespace velmora
