// Base64 and the page's memory files: what a picture goes through between being drawn and
// being offered as a download.
#include "app/screens/export/memory_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/base64.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

TEST(Base64, EncodesTheStandardVectorsAndDecodesThemBack) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  for (const Case& c : std::vector<Case>{{"", ""},
                                         {"f", "Zg=="},
                                         {"fo", "Zm8="},
                                         {"foo", "Zm9v"},
                                         {"foob", "Zm9vYg=="},
                                         {"fooba", "Zm9vYmE="},
                                         {"foobar", "Zm9vYmFy"},
                                         {std::string("\0\xff\xfe", 3), "AP/+"}}) {
    EXPECT_EQ(base64Encode(c.bytes), c.text);
    EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
  }
  std::string everyByte;
  for (int value = 0; value < 256; ++value) everyByte += static_cast<char>(value);
  EXPECT_EQ(base64Decode(base64Encode(everyByte)), everyByte);
}

TEST(Base64, RefusesTextThatIsNotPaddedBase64) {
  for (const char* text : {"Zg=", "Zg", "Z===", "====", "=AAA", "Zg==Zg==", "Zm9v!A==", "Zm 9",
                           "Zm9v\n"}) {
    EXPECT_EQ(base64Decode(text), std::nullopt) << text;
  }
}

TEST(MemoryFiles, ThePictureIsNamedByTheMomentItIsMade) {
  EXPECT_EQ(exportFileName(1'767'225'600'000), "velmora_1767225600000.png");
  EXPECT_EQ(exportFileName(0), "velmora_0.png");
}

TEST(MemoryFiles, AFileIsOfferedUnderTheLastPartOfItsAddress) {
  struct Case {
    const char* address;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{"mem://velmora_1.png", "velmora_1.png"},
                                         {"mem://pictures/day.PNG", "day.PNG"},
                                         {"mem://pictures/day.PNG/", "export.png"},
                                         {"mem://", "export.txt"},
                                         {"mem://v1.2/notes/", "export.txt"},
                                         {"mem://empty./", "export.txt"}}) {
    EXPECT_EQ(offeredFileName(c.address), c.name) << c.address;
  }
}

TEST(MemoryFiles, SharingDecodesBase64AndOffersTextAsItIs) {
  testing::FakeHost host;
  MemoryFiles files;
  files.writeMemoryFile("mem://a.png", "first", BASE64_ENCODING);
  files.writeMemoryFile("mem://a.png", base64Encode("\x89PNG"), BASE64_ENCODING);  // replaces
  files.writeMemoryFile("mem://notes.txt", "plain words");
  files.writeMemoryFile("mem://broken.png", "not base64!", BASE64_ENCODING);

  EXPECT_TRUE(shareMemoryFile(files, host, "mem://a.png", "image/png"));
  EXPECT_TRUE(shareMemoryFile(files, host, "mem://notes.txt", "text/plain"));
  EXPECT_TRUE(shareMemoryFile(files, host, "mem://unknown.txt", "text/plain"));
  EXPECT_FALSE(shareMemoryFile(files, host, "mem://broken.png", "image/png"));

  ASSERT_EQ(host.downloads.size(), 3u);
  EXPECT_EQ(host.downloads[0].fileName, "a.png");
  EXPECT_EQ(host.downloads[0].mimeType, "image/png");
  EXPECT_EQ(host.downloads[0].bytes, "\x89PNG");
  EXPECT_EQ(host.downloads[1].bytes, "plain words");
  EXPECT_EQ(host.downloads[2].fileName, "unknown.txt");
  EXPECT_EQ(host.downloads[2].bytes, "");
}

}  // namespace
}  // namespace velmora
