#pragma once
// The embedded files of the page: Brotli-compressed bytes in one blob, and a table
// from request key ("/index.html", "/assets/index-….js" …) to a byte range of it.
// Several keys may share one range (the three icon paths do).
#include <cstddef>
#include <span>
#include <string_view>

namespace velmora::host {

struct AssetEntry {
  std::string_view key;
  std::size_t offset;
  std::size_t size;
};

struct AssetTable {
  std::span<const unsigned char> blob;
  std::span<const AssetEntry> entries;

  // The compressed bytes stored under `key`, or an empty span when there is none.
  std::span<const unsigned char> find(std::string_view key) const;
};

// The table compiled into the program (generated at build time).
const AssetTable& embeddedAssets();

}  // namespace velmora::host
