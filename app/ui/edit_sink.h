#pragma once
// EditSink: the only link between the view tree and the DOM. The reconciler writes the
// changes of a frame here: a recorder in native tests, a batch that the page's JavaScript
// applies once per frame. Node ids are the runtime's; the edits never call the DOM.
#include <cstdint>
#include <string_view>

#include "app/ui/event.h"
#include "app/ui/view.h"

namespace velmora {

class EditSink {
 public:
  virtual ~EditSink() = default;

  // A new, detached node under the id `node`.
  virtual void createElement(NodeId node, Namespace ns, std::string_view tag) = 0;
  virtual void createText(NodeId node, std::string_view text) = 0;
  virtual void setAttribute(NodeId node, std::string_view name, std::string_view value) = 0;
  virtual void removeAttribute(NodeId node, std::string_view name) = 0;
  // style.setProperty / style.removeProperty, property in kebab case.
  virtual void setStyle(NodeId node, std::string_view property, std::string_view value) = 0;
  virtual void removeStyle(NodeId node, std::string_view property) = 0;
  // The data of a text node.
  virtual void setText(NodeId node, std::string_view text) = 0;
  // Inserts `child` last in `parent`, or before `before`; a node already in the document
  // moves (DOM semantics).
  virtual void appendChild(NodeId parent, NodeId child) = 0;
  virtual void insertBefore(NodeId parent, NodeId child, NodeId before) = 0;
  // Detaches the node; its id and the ids of its whole subtree may be used again later.
  virtual void remove(NodeId node) = 0;
  // The event kinds the node has handlers for, one bit per EventKind (eventBit).
  virtual void setHandlers(NodeId node, std::uint32_t eventMask) = 0;
};

}  // namespace velmora
