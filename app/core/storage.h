#pragma once
// The page's persistent storage: the host's local storage behind StorageBackend. Storage
// may be switched off or full; its answers say so, and nothing in it throws.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// What a read of one key found. Storage that cannot be read at all answers apart from a key
// that is absent; every reader keeps its default in both cases.
struct StorageRead {
  std::optional<std::string> value;  // the stored text; nothing when absent or unreadable
  bool readable = true;

  static StorageRead unreadable() { return {std::nullopt, false}; }
};

// Text keys to text values, kept by the host between runs.
class StorageBackend {
 public:
  virtual ~StorageBackend() = default;
  virtual StorageRead getItem(std::string_view key) = 0;
  // Whether the value was kept: false when the storage refused it (switched off, quota
  // reached). A refused write changes nothing stored.
  virtual bool setItem(std::string_view key, std::string_view value) = 0;
  // Whether the key is gone; false when the storage refused.
  virtual bool removeItem(std::string_view key) = 0;
};

// Storage kept in memory for the life of the object: native runs and tests.
class MemoryStorage final : public StorageBackend {
 public:
  StorageRead getItem(std::string_view key) override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> items_;
};

}  // namespace velmora
