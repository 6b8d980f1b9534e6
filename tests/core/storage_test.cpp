// Storage in memory answers like the browser's: a key found or absent, every write kept.
#include "app/core/storage.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Storage, MemoryStorageReadsWritesAndRemoves) {
  MemoryStorage storage;
  EXPECT_EQ(storage.getItem("theme").value, std::nullopt);
  EXPECT_TRUE(storage.getItem("theme").readable);
  EXPECT_TRUE(storage.setItem("theme", "ivory"));
  EXPECT_TRUE(storage.setItem("face", ""));
  EXPECT_EQ(storage.getItem("theme").value, "ivory");
  EXPECT_EQ(storage.getItem("face").value, "");  // an empty value is still a value
  EXPECT_TRUE(storage.removeItem("theme"));
  EXPECT_TRUE(storage.removeItem("never-set"));
  EXPECT_EQ(storage.getItem("theme").value, std::nullopt);
}

}  // namespace
}  // namespace velmora
