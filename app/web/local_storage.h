#pragma once
// The page's local storage as the StorageBackend: the browser's refusals (storage switched
// off, quota reached) come back as answers.
#include "app/core/storage.h"

namespace velmora::web {

class LocalStorage final : public StorageBackend {
 public:
  StorageRead getItem(std::string_view key) override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;
};

}  // namespace velmora::web
