#include "app/ui/edit_batch.h"

#include <optional>

namespace velmora {

void BatchEncoder::textOperand(std::string_view text) {
  word(static_cast<std::uint32_t>(bytes_.size()));
  word(static_cast<std::uint32_t>(text.size()));
  bytes_.append(text);
}

std::uint32_t BatchEncoder::name(std::string_view text) {
  if (const auto found = names_.find(text); found != names_.end()) return found->second;
  const auto number = static_cast<std::uint32_t>(names_.size());
  names_.emplace(std::string(text), number);
  op(BatchOp::defineName);
  word(number);
  textOperand(text);
  return number;
}

void BatchEncoder::createElement(NodeId node, Namespace ns, std::string_view tag) {
  const std::uint32_t tagName = name(tag);
  op(BatchOp::createElement);
  word(node);
  word(tagName);
  word(ns == Namespace::svg ? 1 : 0);
}

void BatchEncoder::createText(NodeId node, std::string_view text) {
  op(BatchOp::createText);
  word(node);
  textOperand(text);
}

void BatchEncoder::setAttribute(NodeId node, std::string_view attribute, std::string_view value) {
  const std::uint32_t attributeName = name(attribute);
  op(BatchOp::setAttribute);
  word(node);
  word(attributeName);
  textOperand(value);
}

void BatchEncoder::removeAttribute(NodeId node, std::string_view attribute) {
  const std::uint32_t attributeName = name(attribute);
  op(BatchOp::removeAttribute);
  word(node);
  word(attributeName);
}

void BatchEncoder::setStyle(NodeId node, std::string_view property, std::string_view value) {
  const std::uint32_t propertyName = name(property);
  op(BatchOp::setStyle);
  word(node);
  word(propertyName);
  textOperand(value);
}

void BatchEncoder::removeStyle(NodeId node, std::string_view property) {
  const std::uint32_t propertyName = name(property);
  op(BatchOp::removeStyle);
  word(node);
  word(propertyName);
}

void BatchEncoder::setText(NodeId node, std::string_view text) {
  op(BatchOp::setText);
  word(node);
  textOperand(text);
}

void BatchEncoder::appendChild(NodeId parent, NodeId child) {
  op(BatchOp::appendChild);
  word(parent);
  word(child);
}

void BatchEncoder::insertBefore(NodeId parent, NodeId child, NodeId before) {
  op(BatchOp::insertBefore);
  word(parent);
  word(child);
  word(before);
}

void BatchEncoder::remove(NodeId node) {
  op(BatchOp::remove);
  word(node);
}

void BatchEncoder::setHandlers(NodeId node, std::uint32_t eventMask) {
  op(BatchOp::setHandlers);
  word(node);
  word(eventMask);
}

void BatchEncoder::clear() {
  words_.clear();
  bytes_.clear();
}

namespace {

// Reads operands off the word list, failing softly at the end of the batch.
class WordReader {
 public:
  WordReader(std::span<const std::uint32_t> words, std::string_view bytes)
      : words_(words), bytes_(bytes) {}

  bool atEnd() const { return next_ >= words_.size(); }
  std::optional<std::uint32_t> word() {
    if (atEnd()) return std::nullopt;
    return words_[next_++];
  }
  std::optional<std::string_view> text() {
    const auto offset = word();
    const auto length = word();
    if (!offset || !length || *offset > bytes_.size() || *length > bytes_.size() - *offset) {
      return std::nullopt;
    }
    return bytes_.substr(*offset, *length);
  }

 private:
  std::span<const std::uint32_t> words_;
  std::string_view bytes_;
  std::size_t next_ = 0;
};

}  // namespace

bool BatchDecoder::apply(std::span<const std::uint32_t> words, std::string_view bytes,
                         EditSink& sink) {
  WordReader reader(words, bytes);
  const auto nameOf =
      [this](std::optional<std::uint32_t> number) -> std::optional<std::string_view> {
    if (!number || *number >= names_.size()) return std::nullopt;
    return names_[*number];
  };
  while (!reader.atEnd()) {
    const auto code = static_cast<BatchOp>(*reader.word());
    switch (code) {
      case BatchOp::defineName: {
        const auto number = reader.word();
        const auto text = reader.text();
        if (!number || !text || *number != names_.size()) return false;
        names_.emplace_back(*text);
        break;
      }
      case BatchOp::createElement: {
        const auto node = reader.word();
        const auto tag = nameOf(reader.word());
        const auto ns = reader.word();
        if (!node || !tag || !ns || *ns > 1) return false;
        sink.createElement(*node, *ns == 1 ? Namespace::svg : Namespace::html, *tag);
        break;
      }
      case BatchOp::createText: {
        const auto node = reader.word();
        const auto text = reader.text();
        if (!node || !text) return false;
        sink.createText(*node, *text);
        break;
      }
      case BatchOp::setAttribute:
      case BatchOp::setStyle: {
        const auto node = reader.word();
        const auto attribute = nameOf(reader.word());
        const auto value = reader.text();
        if (!node || !attribute || !value) return false;
        if (code == BatchOp::setAttribute) {
          sink.setAttribute(*node, *attribute, *value);
        } else {
          sink.setStyle(*node, *attribute, *value);
        }
        break;
      }
      case BatchOp::removeAttribute:
      case BatchOp::removeStyle: {
        const auto node = reader.word();
        const auto attribute = nameOf(reader.word());
        if (!node || !attribute) return false;
        if (code == BatchOp::removeAttribute) {
          sink.removeAttribute(*node, *attribute);
        } else {
          sink.removeStyle(*node, *attribute);
        }
        break;
      }
      case BatchOp::setText: {
        const auto node = reader.word();
        const auto text = reader.text();
        if (!node || !text) return false;
        sink.setText(*node, *text);
        break;
      }
      case BatchOp::appendChild: {
        const auto parent = reader.word();
        const auto child = reader.word();
        if (!parent || !child) return false;
        sink.appendChild(*parent, *child);
        break;
      }
      case BatchOp::insertBefore: {
        const auto parent = reader.word();
        const auto child = reader.word();
        const auto before = reader.word();
        if (!parent || !child || !before) return false;
        sink.insertBefore(*parent, *child, *before);
        break;
      }
      case BatchOp::remove: {
        const auto node = reader.word();
        if (!node) return false;
        sink.remove(*node);
        break;
      }
      case BatchOp::setHandlers: {
        const auto node = reader.word();
        const auto mask = reader.word();
        if (!node || !mask) return false;
        sink.setHandlers(*node, *mask);
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace velmora
