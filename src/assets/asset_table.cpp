#include "assets/asset_table.h"

namespace velmora::host {

std::span<const unsigned char> AssetTable::find(std::string_view key) const {
  for (const AssetEntry& entry : entries) {
    if (entry.key == key) return blob.subspan(entry.offset, entry.size);
  }
  return {};
}

}  // namespace velmora::host
