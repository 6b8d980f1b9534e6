#include "tests/ui/edit_recorder.h"

#include <initializer_list>

namespace velmora {
namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

}  // namespace

std::string eventMaskText(std::uint32_t eventMask) {
  std::string text;
  for (int kind = 0; kind < EVENT_KIND_COUNT; ++kind) {
    if ((eventMask & eventBit(static_cast<EventKind>(kind))) == 0) continue;
    if (!text.empty()) text += ',';
    text += eventKindName(static_cast<EventKind>(kind));
  }
  return text;
}

void EditRecorder::add(std::initializer_list<std::string_view> words) {
  std::string line;
  for (const std::string_view word : words) {
    if (!line.empty()) line += ' ';
    line += word;
  }
  lines_.push_back(std::move(line));
}

void EditRecorder::createElement(NodeId node, Namespace ns, std::string_view tag) {
  std::string name(ns == Namespace::svg ? "svg:" : "");
  name += tag;
  add({"create", std::to_string(node), name});
}
void EditRecorder::createText(NodeId node, std::string_view text) {
  add({"text", std::to_string(node), quoted(text)});
}
void EditRecorder::setAttribute(NodeId node, std::string_view name, std::string_view value) {
  add({"attr", std::to_string(node), std::string(name) + '=' + std::string(value)});
}
void EditRecorder::removeAttribute(NodeId node, std::string_view name) {
  add({"unattr", std::to_string(node), name});
}
void EditRecorder::setStyle(NodeId node, std::string_view property, std::string_view value) {
  add({"style", std::to_string(node), std::string(property) + ':' + std::string(value)});
}
void EditRecorder::removeStyle(NodeId node, std::string_view property) {
  add({"unstyle", std::to_string(node), property});
}
void EditRecorder::setText(NodeId node, std::string_view text) {
  add({"settext", std::to_string(node), quoted(text)});
}
void EditRecorder::appendChild(NodeId parent, NodeId child) {
  add({"append", std::to_string(parent), std::to_string(child)});
}
void EditRecorder::insertBefore(NodeId parent, NodeId child, NodeId before) {
  add({"insert", std::to_string(parent), std::to_string(child), "before", std::to_string(before)});
}
void EditRecorder::remove(NodeId node) { add({"remove", std::to_string(node)}); }
void EditRecorder::setHandlers(NodeId node, std::uint32_t eventMask) {
  add({"handlers", std::to_string(node), eventMaskText(eventMask)});
}

std::string EditRecorder::text() const {
  std::string joined;
  for (const std::string& line : lines_) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

}  // namespace velmora
