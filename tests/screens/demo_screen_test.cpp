// The demonstration screen natively: the live time, the sheets and the theme switch through
// the shared store and storage, the long press, and the square that springs back after a
// drag and counts double taps.
#include "app/screens/demo/demo_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/palette.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

// Local time equal to UTC, enough for the clock's hours, minutes and seconds.
class UtcTime final : public LocalTime {
 public:
  LocalDateTime toLocal(std::int64_t instantMs) const override {
    const std::int64_t secondOfDay = instantMs / 1000 % 86'400;
    LocalDateTime time;
    time.hour = static_cast<int>(secondOfDay / 3600);
    time.minute = static_cast<int>(secondOfDay / 60 % 60);
    time.second = static_cast<int>(secondOfDay % 60);
    return time;
  }
  std::int64_t fromLocal(const LocalDateTime&) const override { return 0; }
};

constexpr std::int64_t NOON_MS = 1'767'268'800'000;  // 2026-01-01 12:00:00.000 UTC

class DemoScreenTest : public ::testing::Test {
 protected:
  DemoScreenTest() { page.mount(demoScreen(store, utc, storage)); }
  NodeId root() const { return page.dom.childrenOf(ROOT_CONTAINER_NODE).front(); }
  // The square is the one element that takes over touch gestures.
  NodeId square() const {
    for (NodeId node : page.dom.findByTag("div")) {
      if (page.dom.styleOf(node, "touch-action") == "none") return node;
    }
    return 0;
  }

  UtcTime utc;
  DemoStore store;
  MemoryStorage storage;
  testing::PageHarness page{NOON_MS + 400};
};

TEST_F(DemoScreenTest, TheClockShowsTheLiveTime) {
  EXPECT_NE(page.dom.findByText("12:00:00"), 0u);
  page.frames(700);
  EXPECT_NE(page.dom.findByText("12:00:01"), 0u);
  page.frames(1000);
  EXPECT_NE(page.dom.findByText("12:00:02"), 0u);
}

TEST_F(DemoScreenTest, TheSheetOpensAndSwitchesTheThemeThroughTheStore) {
  EXPECT_EQ(page.dom.styleOf(root(), "background"), paletteFor("volcanic").bg);
  page.click(page.dom.findByText("Open the sheet"));
  page.frame();
  EXPECT_EQ(store.state().sheetOpenings, 1);
  EXPECT_NE(page.dom.findByText("Opened 1 time"), 0u);
  EXPECT_NE(page.dom.findByText("A sheet"), 0u);

  page.click(page.dom.findByText("Next theme"));
  page.frame();
  EXPECT_EQ(store.state().themeKey, "deepspace");
  EXPECT_EQ(page.dom.styleOf(root(), "background"), paletteFor("deepspace").bg);
  EXPECT_EQ(storage.getItem(DEMO_THEME_KEY), "deepspace");

  page.keyUp(WINDOW_NODE, "Escape");
  page.frames(320);
  EXPECT_EQ(page.dom.findByText("A sheet"), 0u);
}

TEST_F(DemoScreenTest, EscapeClosesOnlyTheTopmostSheet) {
  page.click(page.dom.findByText("Open the sheet"));
  page.frame();
  page.click(page.dom.findByText("Open another sheet"));
  page.frame();
  EXPECT_NE(page.dom.findByText("Another sheet"), 0u);

  page.keyUp(WINDOW_NODE, "Escape");
  page.frames(320);
  EXPECT_EQ(page.dom.findByText("Another sheet"), 0u);
  EXPECT_NE(page.dom.findByText("A sheet"), 0u);

  page.keyUp(WINDOW_NODE, "Escape");
  page.frames(320);
  EXPECT_EQ(page.dom.findByText("A sheet"), 0u);
}

TEST_F(DemoScreenTest, ALongPressIsCountedAndOpensNoSheet) {
  const NodeId button = page.dom.findByText("Open the sheet");
  page.pointer(button, EventKind::pointerDown, 10, 10);
  page.frames(600);
  page.pointer(button, EventKind::pointerUp, 10, 10);
  page.frame();
  EXPECT_EQ(store.state().longPresses, 1);
  EXPECT_NE(page.dom.findByText("Long presses: 1"), 0u);
  EXPECT_EQ(store.state().sheetOpenings, 0);
}

TEST_F(DemoScreenTest, ADoubleTapOnTheSquareIsCounted) {
  for (int tap = 0; tap < 2; ++tap) {
    page.pointer(square(), EventKind::pointerDown, 100, 100);
    page.frames(50);
    page.pointer(square(), EventKind::pointerUp, 100, 100);
    page.frames(50);
  }
  EXPECT_EQ(store.state().doubleTaps, 1);
  EXPECT_NE(page.dom.findByText("Double taps: 1"), 0u);
}

TEST_F(DemoScreenTest, TheSquareFollowsADragAndSpringsBack) {
  const NodeId square = this->square();
  page.pointer(square, EventKind::pointerDown, 100, 100);
  page.pointer(square, EventKind::pointerMove, 140, 90);
  page.frame();
  EXPECT_EQ(page.dom.styleOf(square, "transform"), "translate(40px, -10px) scale(1)");
  page.pointer(square, EventKind::pointerUp, 140, 90);
  page.frames(320);
  EXPECT_EQ(page.dom.styleOf(square, "transform"), "translate(0px, 0px) scale(1)");
}

}  // namespace
}  // namespace velmora
