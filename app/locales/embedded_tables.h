#pragma once
// The language tables of the catalogue, one JSON text per language, compiled into the
// program from app/locales/<code>.json so that a translator edits plain JSON files.
#include <span>
#include <string_view>

namespace velmora {

// One language table as compiled in: its code ("en", "zh-CN" …) and its JSON text.
struct EmbeddedTable {
  std::string_view code;
  std::string_view json;
};

// Every table found in app/locales when the program was built, ordered by code.
std::span<const EmbeddedTable> embeddedTables();

}  // namespace velmora
