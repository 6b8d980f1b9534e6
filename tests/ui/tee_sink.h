/*
 * Repeats each edit to two sinks with the same arguments, the first sink before the second, so a
 * single drawing can be looked at in two forms. It stores no edits and changes none, and the order
 * of the calls stays as the caller made it. An edit reaches both sinks before the next one begins,
 * so after each call the two have seen the same list.
 */
#pragma once
// An edit sink that passes every edit on to two others (a DOM model and a recorder, or a
// DOM model and a batch encoder).
#include "app/ui/edit_sink.h"

namespace velmora::testing {

class TeeSink final : public EditSink {
 public:
  // Both sinks are only referred to, so they must outlive this object.
  TeeSink(EditSink& first, EditSink& second) : first_(first), second_(second) {}

  // The views of the text are handed on without a copy, to both sinks within the caller's own
  // call.
  void createElement(NodeId node, Namespace ns, std::string_view tag) override {
    first_.createElement(node, ns, tag);
    second_.createElement(node, ns, tag);
  }
  void createText(NodeId node, std::string_view text) override {
    first_.createText(node, text);
    second_.createText(node, text);
  }
  void setAttribute(NodeId node, std::string_view name, std::string_view value) override {
    first_.setAttribute(node, name, value);
    second_.setAttribute(node, name, value);
  }
  void removeAttribute(NodeId node, std::string_view name) override {
    first_.removeAttribute(node, name);
    second_.removeAttribute(node, name);
  }
  void setStyle(NodeId node, std::string_view property, std::string_view value) override {
    first_.setStyle(node, property, value);
    second_.setStyle(node, property, value);
  }
  void removeStyle(NodeId node, std::string_view property) override {
    first_.removeStyle(node, property);
    second_.removeStyle(node, property);
  }
  void setText(NodeId node, std::string_view text) override {
    first_.setText(node, text);
    second_.setText(node, text);
  }
  void appendChild(NodeId parent, NodeId child) override {
    first_.appendChild(parent, child);
    second_.appendChild(parent, child);
  }
  void insertBefore(NodeId parent, NodeId child, NodeId before) override {
    first_.insertBefore(parent, child, before);
    second_.insertBefore(parent, child, before);
  }
  void remove(NodeId node) override {
    first_.remove(node);
    second_.remove(node);
  }
  void setHandlers(NodeId node, std::uint32_t eventMask) override {
    first_.setHandlers(node, eventMask);
    second_.setHandlers(node, eventMask);
  }

 private:
  // Every override has to forward to both; one that left a sink out would let the two drift apart.
  EditSink& first_;
  EditSink& second_;
};

}  // namespace velmora::testing
