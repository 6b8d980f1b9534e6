#pragma once
// Reading a JSON document from text that anyone may have written, within bounds that keep
// its size in memory near the size of its text.
#include <cstddef>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace velmora::host {

// How much of a document is read.
struct JsonBounds {
  std::size_t maxDepth;       // containers nested deeper refuse the document
  std::size_t maxArrayItems;  // items after these are read and left out
  std::size_t maxValues;      // more values kept than this refuse the document
};

// Why a text is refused.
enum class JsonRefusal { notJson, tooDeep, tooManyValues };

// The document `text` holds, or why it is refused. An array keeps its first `maxArrayItems`
// items; the items it leaves out count toward no bound but the depth.
std::variant<nlohmann::json, JsonRefusal> readBoundedJson(std::string_view text, const JsonBounds& bounds);

}  // namespace velmora::host
