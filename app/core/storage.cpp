#include "app/core/storage.h"

namespace velmora {

StorageRead MemoryStorage::getItem(std::string_view key) {
  const auto found = items_.find(key);
  if (found == items_.end()) return {};
  return {found->second};
}

bool MemoryStorage::setItem(std::string_view key, std::string_view value) {
  items_.insert_or_assign(std::string(key), std::string(value));
  return true;
}

bool MemoryStorage::removeItem(std::string_view key) {
  if (const auto found = items_.find(key); found != items_.end()) items_.erase(found);
  return true;
}

}  // namespace velmora
