#pragma once
// The parsed language tables: each compiled-in JSON table is parsed once, on its first
// use, and kept for the rest of the run.
#include <string_view>

#include <nlohmann/json.hpp>

namespace velmora {

// The table of a language code, or nullptr when the program has no table for it or the
// table does not parse.
const nlohmann::json* languageTable(std::string_view code);

}  // namespace velmora
