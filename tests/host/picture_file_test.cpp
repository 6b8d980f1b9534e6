// Saving an exported picture: a new file each time, never one replaced, and a clear refusal
// of what is not a PNG picture or cannot be written.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "fake_platform.h"
#include "pictures/picture_file.h"
#include "shell/desktop_commands.h"

namespace velmora::host {
namespace {

const std::string PNG = std::string("\x89PNG\r\n\x1A\n", 8) + "rest of the picture";

std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velmora-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
};

TEST_F(PictureFileTest, EachSaveIsANewFile) {
  const std::filesystem::path folder = root / "Pictures" / "Velmora";
  const auto first = writeNewPicture(folder, PNG, 1790000000000);
  ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(first));
  EXPECT_EQ(std::get<std::filesystem::path>(first), folder / "velmora_1790000000000.png");
  EXPECT_EQ(contentsOf(std::get<std::filesystem::path>(first)), PNG);

  const auto second = writeNewPicture(folder, PNG + "2", 1790000000000);
  ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(second));
  EXPECT_EQ(std::get<std::filesystem::path>(second), folder / "velmora_1790000000000 (1).png");
  EXPECT_EQ(contentsOf(std::get<std::filesystem::path>(first)), PNG) << "the first is kept";
}

// A Pictures "folder" that is a file cannot be written, whoever runs the program; the reason
// names it in UTF-8 whatever the bytes of its name (here a Latin-1 "é").
TEST_F(PictureFileTest, AFolderThatCannotBeWrittenIsAnError) {
  const std::filesystem::path notAFolder = root / "Bilder\xE9";
  std::ofstream(notAFolder) << "a file, not a folder";
  for (const std::filesystem::path& folder : {notAFolder / "Velmora", notAFolder}) {
    const auto refused = writeNewPicture(folder, PNG, 1);
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << folder;
    EXPECT_NE(std::get<std::string>(refused).find("Bilder\xEF\xBF\xBD"), std::string::npos);
  }
}

TEST(SavePictureCommand, SavesOnlyPngPicturesGivenAsBase64) {
  testing::FakePlatform platform;
  const BridgeCommands commands = desktopCommands(platform);
  const BridgeAnswer saved = runBridgeCommand(R"({"cmd":"pictures|save","args":{"png":"iVBORw0KGgpyZXN0"}})", commands);
  EXPECT_EQ(saved.error, std::nullopt);
  EXPECT_EQ(saved.value.value("path", ""), "/pictures/Velmora/velmora_1.png");
  ASSERT_EQ(platform.pictures.size(), 1u);
  EXPECT_EQ(platform.pictures[0], std::string("\x89PNG\r\n\x1A\nrest", 12));

  const char* refused[] = {
      R"({"cmd":"pictures|save","args":{}})",
      R"({"cmd":"pictures|save","args":{"png":42}})",
      R"({"cmd":"pictures|save","args":{"png":"not base64!"}})",
      R"({"cmd":"pictures|save","args":{"png":"R0lGODlhAQABAAAAACw="}})",  // a GIF
      R"({"cmd":"pictures|save","args":{"png":""}})",
  };
  for (const char* message : refused) {
    EXPECT_TRUE(runBridgeCommand(message, commands).error.has_value()) << message;
  }
  EXPECT_EQ(platform.pictures.size(), 1u);
}

// The page names the folder, Pictures unless it says Downloads, and may have either opened;
// it never names a path, and a folder it does not know is refused.
TEST(SavePictureCommand, SavesInTheFolderNamedAndOpensOnlyTheKnownFolders) {
  testing::FakePlatform platform;
  const BridgeCommands commands = desktopCommands(platform);
  const std::string picture = R"("png":"iVBORw0KGgpyZXN0")";
  const auto save = [&](const std::string& folder) {
    return runBridgeCommand(R"({"cmd":"pictures|save","args":{)" + picture + folder + "}}", commands);
  };
  EXPECT_EQ(save("").error, std::nullopt);
  EXPECT_EQ(save(R"(,"folder":"pictures")").error, std::nullopt);
  EXPECT_EQ(save(R"(,"folder":"downloads")").error, std::nullopt);
  EXPECT_EQ(platform.pictureFolders,
            (std::vector{PictureFolder::pictures, PictureFolder::pictures, PictureFolder::downloads}));
  for (const char* folder : {R"(,"folder":"/etc")", R"(,"folder":1)", R"(,"folder":"Downloads")"}) {
    EXPECT_TRUE(save(folder).error.has_value()) << folder;
  }
  EXPECT_EQ(platform.pictures.size(), 3u);

  const auto open = [&](const std::string& args) {
    return runBridgeCommand(R"({"cmd":"pictures|open_folder","args":)" + args + "}", commands);
  };
  EXPECT_EQ(open(R"({"folder":"downloads"})").error, std::nullopt);
  EXPECT_EQ(open(R"({"folder":"pictures"})").error, std::nullopt);
  for (const char* args : {"{}", R"({"folder":"/home"})", R"({"folder":"file:///"})"}) {
    EXPECT_TRUE(open(args).error.has_value()) << args;
  }
  EXPECT_EQ(platform.foldersOpened, (std::vector{PictureFolder::downloads, PictureFolder::pictures}));
  EXPECT_TRUE(platform.opened.empty());
}

// A path is bytes, and need not be UTF-8; the page is told it as text it can read, so the
// answer can always be written out.
TEST(SavePictureCommand, AnswersThePathInUtf8WhateverItsBytes) {
  struct Saved {
    const char* path;
    const char* told;
  };
  const Saved saves[] = {
      {"/home/ana/Bilder\xE9/Velmora/velmora_1.png", "/home/ana/Bilder\xEF\xBF\xBD/Velmora/velmora_1.png"},  // Latin-1
      {"/home/ana/\xC3(/velmora_1.png", "/home/ana/\xEF\xBF\xBD(/velmora_1.png"},  // a sequence cut short
      {"/home/ana/Bilder\xC3\xA9/Velmora/velmora_1.png", "/home/ana/Bilder\xC3\xA9/Velmora/velmora_1.png"},
  };
  testing::FakePlatform platform;
  const BridgeCommands commands = desktopCommands(platform);
  for (const Saved& save : saves) {
    platform.savedPicture = save.path;
    const BridgeAnswer saved = runBridgeCommand(R"({"cmd":"pictures|save","args":{"png":"iVBORw0KGgpyZXN0"}})", commands);
    ASSERT_EQ(saved.error, std::nullopt) << save.path;
    EXPECT_EQ(saved.value.value("path", ""), save.told);
    EXPECT_NO_THROW(static_cast<void>(saved.value.dump())) << save.path;
  }
}

}  // namespace
}  // namespace velmora::host
