/*
 * Compresses each text with Brotli, lays the results end to end in one blob and records a key, an
 * offset and a size per name, so tests can look up assets without the shipped table.
 */
#pragma once
// A small asset table built in the test from plain texts, shaped like the shipped one.
#include <brotli/encode.h>

#include <string>
#include <vector>

#include "assets/asset_table.h"

namespace velmora::host::testing {

class AssetFixture {
 public:
  struct File {
    std::vector<std::string> keys;
    std::string content;
  };

  explicit AssetFixture(const std::vector<File>& files) {
    for (const File& file : files) {
      std::string packed(BrotliEncoderMaxCompressedSize(file.content.size()) + 16, '\0');
      size_t size = packed.size();
      // The size goes in as the room available and comes out as the packed length.
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, file.content.size(),
                            reinterpret_cast<const uint8_t*>(file.content.data()), &size,
                            reinterpret_cast<uint8_t*>(packed.data()));
      for (const std::string& key : file.keys) {
        keys_.push_back(key);
        // Read before the blob grows, so it is this file's start; all its keys share the range.
        ranges_.push_back({blob_.size(), size});
      }
      blob_.insert(blob_.end(), packed.begin(), packed.begin() + static_cast<long>(size));
    }
    // Runs after keys_ is complete, because growing that vector can move its strings.
    for (size_t i = 0; i < keys_.size(); ++i) {
      entries_.push_back({keys_[i], ranges_[i].first, ranges_[i].second});
    }
  }

  AssetTable table() const { return {blob_, entries_}; }

 private:
  std::vector<unsigned char> blob_;
  std::vector<std::string> keys_;
  std::vector<std::pair<size_t, size_t>> ranges_;
  std::vector<AssetEntry> entries_;
};

}  // namespace velmora::host::testing
