#pragma once
// The edits of one frame as one flat batch, so the page crosses into JavaScript once per
// frame and applies them there.
//
// A batch is a list of 32-bit words and a buffer of UTF-8 bytes. The words are operations,
// each an opcode followed by its operands. A text operand is two words, its byte offset and
// byte length in the buffer. Names (tags, attribute names, style properties) are numbered:
// the first operation that needs a name is preceded by DEFINE_NAME, and the number stays
// valid for every later batch of the same encoder, so the applier keeps one name table for
// the life of the page.
//
//   DEFINE_NAME      name, offset, length        names[name] = text
//   CREATE_ELEMENT   node, name, namespace       0 HTML, 1 SVG (createElementNS)
//   CREATE_TEXT      node, offset, length
//   SET_ATTRIBUTE    node, name, offset, length
//   REMOVE_ATTRIBUTE node, name
//   SET_STYLE        node, name, offset, length  style.setProperty
//   REMOVE_STYLE     node, name                  style.removeProperty
//   SET_TEXT         node, offset, length        text node data
//   APPEND_CHILD     parent, child               moves a node already placed
//   INSERT_BEFORE    parent, child, before       moves a node already placed
//   REMOVE           node                        detach; the subtree's ids become free
//   SET_HANDLERS     node, mask                  one bit per EventKind
//
// BatchEncoder writes batches (an EditSink); BatchDecoder reads them back into any sink,
// which is how the format is tested natively.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/ui/edit_sink.h"

namespace velmora {

enum class BatchOp : std::uint32_t {
  defineName = 1,
  createElement = 2,
  createText = 3,
  setAttribute = 4,
  removeAttribute = 5,
  setStyle = 6,
  removeStyle = 7,
  setText = 8,
  appendChild = 9,
  insertBefore = 10,
  remove = 11,
  setHandlers = 12,
};

class BatchEncoder final : public EditSink {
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

  std::span<const std::uint32_t> words() const { return words_; }
  std::string_view bytes() const { return bytes_; }
  bool empty() const { return words_.empty(); }
  // Starts the next batch; the name numbers stay.
  void clear();

 private:
  void word(std::uint32_t value) { words_.push_back(value); }
  void op(BatchOp code) { word(static_cast<std::uint32_t>(code)); }
  void textOperand(std::string_view text);
  std::uint32_t name(std::string_view text);

  std::vector<std::uint32_t> words_;
  std::string bytes_;
  std::map<std::string, std::uint32_t, std::less<>> names_;
};

class BatchDecoder {
 public:
  // Applies one batch to `sink`; false (after applying what came before) when the batch is
  // malformed: an unknown opcode, a missing operand, a text outside the buffer or a name
  // never defined.
  bool apply(std::span<const std::uint32_t> words, std::string_view bytes, EditSink& sink);

 private:
  std::vector<std::string> names_;
};

}  // namespace velmora
