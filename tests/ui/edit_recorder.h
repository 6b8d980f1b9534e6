#pragma once
// EditRecorder: an EditSink that writes each edit as one line of text, for tests that
// assert the exact edit list:
//   create 2 div | create 3 svg:circle | text 4 "Hi" | attr 2 id=a | unattr 2 id
//   style 2 gap:8px | unstyle 2 gap | settext 4 "Ho" | append 1 2 | insert 1 5 before 2
//   remove 2 | handlers 2 pointerdown,pointerup
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/edit_sink.h"

namespace velmora {

class EditRecorder final : public EditSink {
 public:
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

  const std::vector<std::string>& lines() const { return lines_; }
  // The lines joined by "\n".
  std::string text() const;
  void clear() { lines_.clear(); }

 private:
  void add(std::initializer_list<std::string_view> words);
  std::vector<std::string> lines_;
};

// The kinds of a handler mask, comma-separated in EventKind order: "pointerdown,keyup".
std::string eventMaskText(std::uint32_t eventMask);

}  // namespace velmora
