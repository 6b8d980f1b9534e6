#include "app/core/language_tables.h"

#include <optional>
#include <vector>

#include "app/locales/embedded_tables.h"

namespace velmora {

const nlohmann::json* languageTable(std::string_view code) {
  // One slot per compiled-in table, filled on first use; a table that fails to parse is
  // kept as null so that it is not parsed again.
  static std::vector<std::optional<nlohmann::json>> parsed(embeddedTables().size());
  const auto tables = embeddedTables();
  for (std::size_t index = 0; index < tables.size(); ++index) {
    if (tables[index].code != code) continue;
    auto& slot = parsed[index];
    if (!slot) {
      slot = nlohmann::json::parse(tables[index].json, nullptr, /*allow_exceptions=*/false);
      if (slot->is_discarded()) slot = nlohmann::json();
    }
    return slot->is_null() ? nullptr : &*slot;
  }
  return nullptr;
}

}  // namespace velmora
