#pragma once
// The page's persistent storage: the host's local storage behind StorageBackend, and the
// three wrappers through which all persistence goes. The wrappers never report an error:
// storage that cannot be read answers "absent", a write that fails is dropped.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Text keys to text values, kept by the host between runs. Any call may fail (storage
// switched off, quota reached) by answering nothing or by throwing.
class StorageBackend {
 public:
  virtual ~StorageBackend() = default;
  virtual std::optional<std::string> getItem(std::string_view key) = 0;
  virtual void setItem(std::string_view key, std::string_view value) = 0;
  virtual void removeItem(std::string_view key) = 0;
};

// The stored text, or nothing when the key is absent or the storage cannot be read.
std::optional<std::string> storageGet(StorageBackend& storage, std::string_view key) noexcept;
// Writes the value; a failure is ignored.
void storageSet(StorageBackend& storage, std::string_view key, std::string_view value) noexcept;
// Removes the key; a failure is ignored.
void storageRemove(StorageBackend& storage, std::string_view key) noexcept;

// Storage kept in memory for the life of the object: native runs and tests.
class MemoryStorage final : public StorageBackend {
 public:
  std::optional<std::string> getItem(std::string_view key) override;
  void setItem(std::string_view key, std::string_view value) override;
  void removeItem(std::string_view key) override;

 private:
  std::map<std::string, std::string, std::less<>> items_;
};

}  // namespace velmora
