#pragma once
// KeyedValue: an enumerated setting's values with the keys they are stored under and
// named by in the catalogue, and the look-ups both ways.
#include <optional>
#include <span>
#include <string_view>

namespace velmora {

template <class Value>
struct KeyedValue {
  Value value;
  std::string_view key;
};

// The key of `value`, or the first entry's for a value the table lacks.
template <class Value>
constexpr std::string_view keyOfValue(std::span<const KeyedValue<Value>> table, Value value) {
  for (const KeyedValue<Value>& entry : table) {
    if (entry.value == value) return entry.key;
  }
  return table.front().key;
}

// The value stored under `key`; nothing for an unknown key.
template <class Value>
constexpr std::optional<Value> valueOfKey(std::span<const KeyedValue<Value>> table,
                                          std::string_view key) {
  for (const KeyedValue<Value>& entry : table) {
    if (entry.key == key) return entry.value;
  }
  return std::nullopt;
}

}  // namespace velmora
