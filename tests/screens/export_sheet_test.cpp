// The export sheet opened from the settings screen: the picture it asks the browser to
// draw, the download a share offers, the outcome alerts, and presses while it is busy.
#include "app/screens/export/export_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/core/base64.h"
#include "app/core/host_commands.h"
#include "app/screens/export/export_picture.h"
#include "app/screens/export/memory_files.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

// Stands for a PNG's bytes: every byte value, so the Base64 way through loses nothing.
std::string everyByte() {
  std::string bytes;
  for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
  return bytes;
}

class ExportSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.start();
    app.tap("⚙");
    app.tap("Export wallpaper / Share");
    app.page.frames(400);
  }
  testing::FakeHost& host() { return app.page.host; }

  AppHarness app;
};

// The picture is drawn afresh when it is made: the sheet shows its preview and draws no
// other dial.
TEST_F(ExportSheetTest, DrawsOnlyItsPreview) {
  NodeId sheet = 0;
  for (const NodeId node : app.page.dom.findByTag("div")) {
    if (app.page.dom.attributeOf(node, "aria-modal") == "true") sheet = node;
  }
  ASSERT_NE(sheet, 0u);
  std::size_t dials = 0;
  for (const NodeId svg : app.page.dom.findByTag("svg")) {
    for (NodeId up = svg; up != 0; up = app.page.dom.parentOf(up)) {
      if (up == sheet) ++dials;
    }
  }
  EXPECT_EQ(dials, 1u);
}

TEST_F(ExportSheetTest, ShareOffersThePictureAsADownloadNamedByTheTime) {
  EXPECT_TRUE(app.shows("Export Wallpaper"));
  app.tap("Share");
  ASSERT_EQ(host().rasterising.size(), 1u);
  EXPECT_EQ(host().rasterising[0].sizePx, 1000);

  app.page.frame();
  const std::int64_t madeAt = app.page.scheduler.nowMs();  // the picture is named when made
  host().finishRasterising(everyByte());
  app.page.frame();
  ASSERT_EQ(host().downloads.size(), 1u);
  const std::string name = exportFileName(madeAt);
  EXPECT_EQ(name, "velmora_" + std::to_string(madeAt) + ".png");
  EXPECT_EQ(host().downloads[0].fileName, name);
  EXPECT_EQ(host().downloads[0].mimeType, "image/png");
  EXPECT_EQ(host().downloads[0].bytes, everyByte());
  const MemoryFile* kept = pageMemoryFiles().find("mem://" + name);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->encoding, "base64");
  EXPECT_EQ(kept->data, base64Encode(everyByte()));
  EXPECT_FALSE(app.findInSheet("Export failed, please try again."));
}

// On the desktop the picture goes to the host, which saves it among the user's pictures and
// says where; a host that could not save it gives the failure alert.
TEST_F(ExportSheetTest, SaveToPicturesSavesInThePicturesFolder) {
  while (host().answerHost(DESKTOP_STATUS_COMMAND, {true, R"({"notifications":false})"})) {
  }
  for (const bool saved : {true, false}) {
    app.tap("Save to Pictures");
    host().finishRasterising(everyByte());
    app.page.frame();
    const auto& saving = host().asked.back();
    ASSERT_EQ(saving.command, SAVE_PICTURE_COMMAND);
    EXPECT_EQ(saving.argumentsJson, R"({"png":")" + base64Encode(everyByte()) + R"("})");
    host().answerHost(SAVE_PICTURE_COMMAND,
                      saved ? HostAnswer{true, R"({"path":"/home/anna/Pictures/Velmora/velmora_1.png"})"}
                            : HostAnswer{false, "cannot write"});
    app.page.frames(400);
    if (saved) {
      EXPECT_TRUE(app.findInSheet("Saved to Pictures"));
      EXPECT_TRUE(app.findInSheet("/home/anna/Pictures/Velmora/velmora_1.png"));
    } else {
      EXPECT_TRUE(app.findInSheet("Export failed, please try again."));
    }
    app.tapInSheet("OK");
    app.page.frames(400);
  }
  EXPECT_TRUE(host().downloads.empty());
}

// On the desktop Share saves in the Downloads folder as Save to Pictures does in the Pictures
// folder: the alert names the path, wrapped rather than cut, and a press on it opens the
// folder.
TEST_F(ExportSheetTest, OnTheDesktopTheAlertNamesThePathWhichOpensItsFolder) {
  while (host().answerHost(DESKTOP_STATUS_COMMAND, {true, R"({"notifications":false})"})) {
  }
  struct Case {
    const char* button;
    const char* savingArguments;  // after the picture
    const char* title;
    const char* path;
    const char* folder;
  };
  const Case cases[] = {
      {"Share", R"(","folder":"downloads"})", "Saved to Downloads",
       "/home/anna/Downloads/velmora_1767225600000.png", R"({"folder":"downloads"})"},
      {"Save to Pictures", R"("})", "Saved to Pictures",
       "/home/anna/Pictures/Velmora/velmora_1767225600000.png", R"({"folder":"pictures"})"},
  };
  for (const Case& c : cases) {
    app.tap(c.button);
    host().finishRasterising(everyByte());
    app.page.frame();
    ASSERT_EQ(host().asked.back().command, SAVE_PICTURE_COMMAND) << c.button;
    EXPECT_EQ(host().asked.back().argumentsJson,
              R"({"png":")" + base64Encode(everyByte()) + c.savingArguments);
    host().answerHost(SAVE_PICTURE_COMMAND,
                      {true, std::string(R"({"path":")") + c.path + R"("})"});
    app.page.frames(400);
    EXPECT_TRUE(app.findInSheet(c.title));
    const NodeId path = app.findInSheet(c.path);
    ASSERT_NE(path, 0u) << c.button;
    EXPECT_EQ(app.page.dom.styleOf(path, "overflow-wrap"), "anywhere");
    app.tapInSheet(c.path);
    ASSERT_EQ(host().asked.back().command, OPEN_PICTURE_FOLDER_COMMAND) << c.button;
    EXPECT_EQ(host().asked.back().argumentsJson, c.folder);
    app.tapInSheet("OK");
    app.page.frames(400);
  }
  EXPECT_TRUE(host().downloads.empty());
}

// In a browser there is no host to answer, and no Pictures folder to save in.
TEST_F(ExportSheetTest, SaveToPicturesIsRefusedWithoutTheDesktopHost) {
  app.tap("Save to Pictures");
  host().finishRasterising("png");
  app.page.frames(400);
  EXPECT_TRUE(app.findInSheet("Please allow Photos access to save."));
  EXPECT_TRUE(host().downloads.empty());
  app.tapInSheet("OK");
  app.page.frames(400);
  EXPECT_FALSE(app.shows("Please allow Photos access to save."));
  EXPECT_TRUE(app.shows("Export Wallpaper")) << "the sheet stays open";
}

TEST_F(ExportSheetTest, PressesWhileBusyDoNothingAndAFailureLeavesTheSheetReady) {
  app.tap("Share");
  app.tap("Share");
  EXPECT_FALSE(app.shows("Save to Pictures")) << "the spinner stands in for the label";
  ASSERT_EQ(host().rasterising.size(), 1u);

  host().finishRasterising("");  // the browser could not draw it
  app.page.frames(400);
  EXPECT_TRUE(app.findInSheet("Export failed, please try again."));
  EXPECT_TRUE(host().downloads.empty());
  app.tapInSheet("OK");
  app.page.frames(400);

  app.tap("Save to Pictures");
  EXPECT_EQ(host().rasterising.size(), 1u) << "ready again after the failure";
}

TEST_F(ExportSheetTest, ThePictureShowsTheViewedDayAndTheIllustrationInItsDefaultPlace) {
  app.tap("‹");
  app.store.setFace("animal-lamb");
  app.store.setArtXform({.scale = 1.6, .offX = 0.3});
  const CivilDay christmas{2026, 11, 25};
  app.store.setViewDate(testing::THURSDAY_10AM + 295LL * 24 * 3600 * 1000);
  ASSERT_EQ(viewedDay(app.store.state()), christmas);
  app.tap("⚙");
  app.tap("Export wallpaper / Share");
  app.page.frames(400);

  const std::int64_t pressedAt = app.page.scheduler.nowMs();
  const DisplayList expected = DialView({{.tc = paletteFor(app.store.state().themeKey),
                                          .t = app.language.translator(),
                                          .face = faceStyleFor("animal-lamb"),
                                          .layers = app.store.state().layers,
                                          .viewDate = christmas,
                                          .bgFill = BackgroundFill::bg},
                                         app.zone.toLocal(pressedAt)});
  app.tap("Share");
  ASSERT_EQ(host().rasterising.size(), 1u);
  EXPECT_EQ(host().rasterising[0].svg, exportSvgDocument(expected));
  EXPECT_NE(host().rasterising[0].svg.find("font-family=\"sans-serif\""), std::string::npos);
}

TEST_F(ExportSheetTest, AnAnswerAfterTheScreenWasLeftIsDropped) {
  app.tap("Share");
  app.tap("Close");
  app.page.frames(400);
  app.tap("‹");
  host().finishRasterising("png");
  app.page.frame();
  EXPECT_TRUE(host().downloads.empty());
}

TEST(ExportSheetTick, OnlyTheShownSheetRedrawsEachSecond) {
  AppHarness app;
  app.start();
  // Whether three seconds of the settings screen ask for any frame.
  const auto drawsEachSecond = [&app] {
    app.page.frames(400);
    const int before = app.page.host.frameRequests;
    app.page.frames(3000);
    return app.page.host.frameRequests != before;
  };
  app.tap("⚙");
  EXPECT_FALSE(drawsEachSecond());  // the closed sheet costs nothing
  app.tap("Export wallpaper / Share");
  EXPECT_TRUE(drawsEachSecond());  // its preview's hands move
  app.page.keyUp(WINDOW_NODE, "Escape");
  EXPECT_FALSE(drawsEachSecond());
}

}  // namespace
}  // namespace velmora
