// The browser's side of the page names the edit batch's opcodes, the event kinds and the
// pointer types by number; each number must be the one the C++ side gives the same thing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <string_view>

#include "app/ui/edit_batch.h"
#include "app/ui/event.h"

namespace velmora {
namespace {

std::string bindingSource() {
  std::ifstream file(VELMORA_DOM_BINDING);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The `name = number` or `name: number` pairs of the statement that starts with `opening`.
std::map<std::string, unsigned> numbersAfter(const std::string& source, std::string_view opening) {
  const auto start = source.find(opening);
  if (start == std::string::npos) return {};
  const auto end = source.find(';', start);
  const std::string statement = source.substr(start, end - start);
  std::map<std::string, unsigned> numbers;
  const std::regex pair(R"(([A-Za-z_]+)\s*[:=]\s*(\d+))");
  for (auto match = std::sregex_iterator(statement.begin(), statement.end(), pair);
       match != std::sregex_iterator(); ++match) {
    numbers[(*match)[1]] = static_cast<unsigned>(std::stoul((*match)[2]));
  }
  return numbers;
}

TEST(BrowserBinding, OpcodesAreTheBatchsOwn) {
  const std::map<std::string, unsigned> expected = {
      {"DEFINE_NAME", static_cast<unsigned>(BatchOp::defineName)},
      {"CREATE_ELEMENT", static_cast<unsigned>(BatchOp::createElement)},
      {"CREATE_TEXT", static_cast<unsigned>(BatchOp::createText)},
      {"SET_ATTRIBUTE", static_cast<unsigned>(BatchOp::setAttribute)},
      {"REMOVE_ATTRIBUTE", static_cast<unsigned>(BatchOp::removeAttribute)},
      {"SET_STYLE", static_cast<unsigned>(BatchOp::setStyle)},
      {"REMOVE_STYLE", static_cast<unsigned>(BatchOp::removeStyle)},
      {"SET_TEXT", static_cast<unsigned>(BatchOp::setText)},
      {"APPEND_CHILD", static_cast<unsigned>(BatchOp::appendChild)},
      {"INSERT_BEFORE", static_cast<unsigned>(BatchOp::insertBefore)},
      {"REMOVE", static_cast<unsigned>(BatchOp::remove)},
      {"SET_HANDLERS", static_cast<unsigned>(BatchOp::setHandlers)},
  };
  EXPECT_EQ(numbersAfter(bindingSource(), "const DEFINE_NAME"), expected);
}

TEST(BrowserBinding, EventKindsAreNumberedByTheirDomNames) {
  std::map<std::string, unsigned> expected;
  for (int kind = 0; kind < EVENT_KIND_COUNT; ++kind) {
    expected[std::string(eventKindName(static_cast<EventKind>(kind)))] = kind;
  }
  EXPECT_EQ(numbersAfter(bindingSource(), "const KIND"), expected);
}

TEST(BrowserBinding, PointerTypesAndFixedNodesAgree) {
  const std::map<std::string, unsigned> pointerTypes = {
      {"mouse", static_cast<unsigned>(PointerType::mouse)},
      {"touch", static_cast<unsigned>(PointerType::touch)},
      {"pen", static_cast<unsigned>(PointerType::pen)},
  };
  const std::string source = bindingSource();
  EXPECT_EQ(numbersAfter(source, "const POINTER_TYPES"), pointerTypes);
  const std::map<std::string, unsigned> fixedNodes = {{"WINDOW_NODE", WINDOW_NODE},
                                                      {"ROOT_NODE", ROOT_CONTAINER_NODE}};
  EXPECT_EQ(numbersAfter(source, "const WINDOW_NODE"), fixedNodes);
}

}  // namespace
}  // namespace velmora
