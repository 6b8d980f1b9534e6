// The storage wrappers never fail: storage that cannot be read answers "absent", writes
// and removals that fail are dropped.
#include "app/core/storage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmora {
namespace {

TEST(Storage, WrappersReadWriteAndRemove) {
  MemoryStorage storage;
  EXPECT_EQ(storageGet(storage, "theme"), std::nullopt);
  storageSet(storage, "theme", "ivory");
  storageSet(storage, "face", "");
  EXPECT_EQ(storageGet(storage, "theme"), "ivory");
  EXPECT_EQ(storageGet(storage, "face"), "");  // an empty value is still a value
  storageRemove(storage, "theme");
  storageRemove(storage, "never-set");
  EXPECT_EQ(storageGet(storage, "theme"), std::nullopt);
}

// Storage switched off or full: every call throws, as the browser's does.
class BrokenStorage final : public StorageBackend {
 public:
  std::optional<std::string> getItem(std::string_view) override {
    throw std::runtime_error("denied");
  }
  void setItem(std::string_view, std::string_view) override { throw std::runtime_error("quota"); }
  void removeItem(std::string_view) override { throw std::runtime_error("denied"); }
};

TEST(Storage, BrokenStorageLooksEmptyAndSwallowsWrites) {
  BrokenStorage storage;
  EXPECT_EQ(storageGet(storage, "theme"), std::nullopt);
  EXPECT_NO_THROW(storageSet(storage, "theme", "ivory"));
  EXPECT_NO_THROW(storageRemove(storage, "theme"));
}

}  // namespace
}  // namespace velmora
