#pragma once
// DomModel: a native model of the page's DOM that applies edits as the browser would, and
// notes every edit that makes no sense (an unknown node, an id used twice, a node put
// inside itself). Native tests read it back as markup.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/ui/edit_sink.h"

namespace velmora {

// How much markup shows: the page as written, or also namespaces (svg:circle) and the
// handler masks (on="pointerdown").
enum class Markup { plain, detailed };

class DomModel final : public EditSink {
 public:
  DomModel();  // holds the empty container, node 1

  void createElement(NodeId node, Namespace ns, std::string_view tag) override;
  void createText(NodeId node, std::string_view text) override;
  void setAttribute(NodeId node, std::string_view name, std::string_view value) override;
  void removeAttribute(NodeId node, std::string_view name) override;
  void setStyle(NodeId node, std::string_view property, std::string_view value) override;
  void removeStyle(NodeId node, std::string_view property) override;
  void setText(NodeId node, std::string_view text) override;
  void appendChild(NodeId parent, NodeId child) override;
  void insertBefore(NodeId parent, NodeId child, NodeId before) override;
  void remove(NodeId node) override;
  void setHandlers(NodeId node, std::uint32_t eventMask) override;

  // The markup inside the node (by default the whole page inside the container).
  std::string html(NodeId node = ROOT_CONTAINER_NODE, Markup markup = Markup::plain) const;
  // What the node's subtree says as text, like textContent.
  std::string textContent(NodeId node = ROOT_CONTAINER_NODE) const;
  const std::vector<std::string>& faults() const { return faults_; }

  bool exists(NodeId node) const { return nodes_.contains(node); }
  std::size_t nodeCount() const { return nodes_.size(); }
  // Nodes that exist but are not in the document.
  std::size_t detachedCount() const;
  NodeId parentOf(NodeId node) const;
  std::vector<NodeId> childrenOf(NodeId node) const;
  std::uint32_t handlersOf(NodeId node) const;
  std::string styleOf(NodeId node, const std::string& property) const;
  std::string attributeOf(NodeId node, const std::string& name) const;  // "" when absent
  bool hasAttribute(NodeId node, const std::string& name) const;
  // The first element in document order whose text content is exactly `text`, the
  // innermost when several nest (inside `within` only); 0 when there is none.
  NodeId findByText(const std::string& text, NodeId within = ROOT_CONTAINER_NODE) const;
  // The elements with this tag in document order.
  std::vector<NodeId> findByTag(const std::string& tag) const;

 private:
  struct Node {
    bool isText = false;
    Namespace ns = Namespace::html;
    std::string tag;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::string> style;
    std::uint32_t handlers = 0;
    NodeId parent = 0;
    std::vector<NodeId> children;
  };
  Node* find(NodeId node, std::string_view edit);
  const Node* find(NodeId node) const;
  void create(NodeId node, Node created, std::string_view edit);
  void detach(NodeId node);
  void place(NodeId parent, NodeId child, NodeId before, std::string_view edit);
  void erase(NodeId node);
  void writeHtml(NodeId node, Markup markup, std::string& out) const;
  void fault(std::string_view edit, NodeId node, std::string_view problem);

  std::map<NodeId, Node> nodes_;
  std::vector<std::string> faults_;
};

}  // namespace velmora
