#include "downloads/download_path.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::host {
namespace {

TEST(DownloadPath, OfferedNamesBecomeSafeBaseNames) {
  struct Case {
    const char* offered;
    const char* name;
  };
  const Case cases[] = {
      {"velmora_1765800000000.png", "velmora_1765800000000.png"},
      {"../../.bashrc", "bashrc"},
      {"/etc/passwd", "passwd"},
      {"C:\\Windows\\evil.exe", "evil.exe"},
      {"...", "download"},
      {"", "download"},
      {"dir/", "download"},
      {"  .hidden ", "hidden"},
      {"a\nb\tc.png", "abc.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(safeDownloadName(c.offered), c.name) << c.offered;
}

TEST(DownloadPath, NeverOverwritesAnExistingFile) {
  const std::set<std::filesystem::path> existing{"/d/velmora.png", "/d/velmora (1).png",
                                                 "/d/notes"};
  const auto exists = [&](const std::filesystem::path& path) { return existing.count(path) > 0; };
  EXPECT_EQ(uniqueDownloadPath("/d", "velmora.png", exists), "/d/velmora (2).png");
  EXPECT_EQ(uniqueDownloadPath("/d", "notes", exists), "/d/notes (1)");
  EXPECT_EQ(uniqueDownloadPath("/d", "fresh.png", exists), "/d/fresh.png");
  EXPECT_EQ(uniqueDownloadPath("/d", "../velmora.png", exists), "/d/velmora (2).png");
}

}  // namespace
}  // namespace velmora::host
