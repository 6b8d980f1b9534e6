#include "app/core/storage.h"

namespace velmora {

std::optional<std::string> storageGet(StorageBackend& storage, std::string_view key) noexcept {
  try {
    return storage.getItem(key);
  } catch (...) {
    return std::nullopt;
  }
}

void storageSet(StorageBackend& storage, std::string_view key, std::string_view value) noexcept {
  try {
    storage.setItem(key, value);
  } catch (...) {
    // Full or unavailable storage: the page goes on with what it holds in memory.
  }
}

void storageRemove(StorageBackend& storage, std::string_view key) noexcept {
  try {
    storage.removeItem(key);
  } catch (...) {
    // As for a failed write.
  }
}

std::optional<std::string> MemoryStorage::getItem(std::string_view key) {
  const auto found = items_.find(key);
  if (found == items_.end()) return std::nullopt;
  return found->second;
}

void MemoryStorage::setItem(std::string_view key, std::string_view value) {
  items_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStorage::removeItem(std::string_view key) {
  if (const auto found = items_.find(key); found != items_.end()) items_.erase(found);
}

}  // namespace velmora
