#pragma once
// The page's local storage as the StorageBackend: nothing when it cannot be read, writes
// dropped when it cannot be written.
#include "app/core/storage.h"

namespace velmora::web {

class LocalStorage final : public StorageBackend {
 public:
  std::optional<std::string> getItem(std::string_view key) override;
  void setItem(std::string_view key, std::string_view value) override;
  void removeItem(std::string_view key) override;
};

}  // namespace velmora::web
