#include "downloads/download_path.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>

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
      {"Gebet f\xC3\xBCr heute.png", "Gebet f\xC3\xBCr heute.png"},  // ordinary text stays
      // A right-to-left override would show "velmora_\xE2\x80\xAEgnp.exe" as "velmora_exe.png".
      {"velmora_\xE2\x80\xAEgnp.exe", "velmora_gnp.exe"},
      {"a\xE2\x80\x8F\xE2\x81\xA6\xE2\x81\xA9\xD8\x9C" "b.png", "ab.png"},  // RLM, isolates, ALM
      {"next\xC2\x85line\xC2\x9B.png", "nextline.png"},                   // C1 controls
      {"bad\xFF\xC3utf8.png", "badutf8.png"},                              // invalid UTF-8
      {"\xE2\x80\xAE\xE2\x80\xAE", "download"},                            // nothing left
  };
  for (const Case& c : cases) EXPECT_EQ(safeDownloadName(c.offered), c.name) << c.offered;
}

TEST(DownloadPath, LongNamesAreShortenedKeepingTheExtension) {
  const std::string stem(300, 'x');
  EXPECT_EQ(safeDownloadName(stem + ".png"),
            std::string(MAX_DOWNLOAD_NAME_BYTES - 4, 'x') + ".png");
  EXPECT_EQ(safeDownloadName(stem), std::string(MAX_DOWNLOAD_NAME_BYTES, 'x'));
  // An "extension" too long to be one is cut like the rest of the name.
  EXPECT_EQ(safeDownloadName("a." + stem), "a." + std::string(MAX_DOWNLOAD_NAME_BYTES - 2, 'x'));
  // A cut never splits a character: "é" is two bytes.
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";
  const std::string cut = safeDownloadName(accents + ".png");
  EXPECT_LE(cut.size(), MAX_DOWNLOAD_NAME_BYTES);
  EXPECT_EQ(cut, accents.substr(0, 236) + ".png");
}

// The real file system, in a folder of the test's own.
class DownloadFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-downloads-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }
  void touch(const std::string& name) const { std::ofstream(folder / name) << "x"; }
  std::filesystem::path folder;
};

TEST_F(DownloadFolderTest, NeverChoosesAnExistingName) {
  touch("velmora.png");
  touch("velmora (1).png");
  touch("notes");
  EXPECT_EQ(uniqueDownloadPath(folder, "velmora.png"), folder / "velmora (2).png");
  EXPECT_EQ(uniqueDownloadPath(folder, "../velmora.png"), folder / "velmora (2).png");
  EXPECT_EQ(uniqueDownloadPath(folder, "notes"), folder / "notes (1)");
  EXPECT_EQ(uniqueDownloadPath(folder, "fresh.png"), folder / "fresh.png");
}

TEST_F(DownloadFolderTest, OddNamesGiveAPathThatCanBeCreated) {
  const std::string longName = std::string(300, 'n') + ".png";
  for (const std::string& offered : {longName, std::string(".."), std::string("....")}) {
    const std::filesystem::path path = uniqueDownloadPath(folder, offered);
    EXPECT_EQ(path.parent_path(), folder) << offered;
    EXPECT_TRUE(std::ofstream(path).good()) << path;
  }
  // The same long name again is a copy, still short enough.
  const std::filesystem::path again = uniqueDownloadPath(folder, longName);
  EXPECT_EQ(again.filename().string().substr(MAX_DOWNLOAD_NAME_BYTES - 4), " (1).png");
  EXPECT_TRUE(std::ofstream(again).good());
}

// Saving there fails later, as a download; choosing the path must not throw.
TEST_F(DownloadFolderTest, AFolderThatCannotBeUsedThrowsNothing) {
  touch("velmora.png");
  const std::filesystem::path unusable[] = {folder / "velmora.png",  // a file, not a folder
                                            folder / "missing" / "deeper"};
  for (const std::filesystem::path& place : unusable) {
    std::filesystem::path path;
    EXPECT_NO_THROW(path = uniqueDownloadPath(place, "velmora.png")) << place;
    EXPECT_EQ(path, place / "velmora.png");
  }
  // A folder without permissions (not binding on the superuser, who may still write).
  std::filesystem::permissions(folder, std::filesystem::perms::none);
  std::filesystem::path path;
  EXPECT_NO_THROW(path = uniqueDownloadPath(folder, "velmora.png"));
  EXPECT_EQ(path.parent_path(), folder);
}

}  // namespace
}  // namespace velmora::host
