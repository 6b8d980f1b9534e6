// The main screen natively, driven like a user would: the dial and its zoom and move, the
// pick guard, the scripture face's verse steps, the dock and its timers, the preview
// banner across midnight, the illustration adjustment, and the router around it.
#include "app/screens/main/main_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/calendar/verse.h"
#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/screens/main/dial_stage.h"
#include "app/screens/main/dock.h"
#include "app/ui/css_number.h"
#include "tests/screens/app_harness.h"
#include "tests/screens/sheet_standing.h"

namespace velmora {
namespace {

using testing::AppHarness;
using testing::SECOND_MS;
using testing::THURSDAY_10AM;

// The window is 760 × 900 and the stage not measured yet: 760 × 540, a dial of 523.8.
constexpr double DIAL_SIZE = 0.97 * 540;

std::string placed(double x, double y, double scale) {
  return "translate(" + px(x) + ", " + px(y) + ") scale(" + cssNumber(scale) + ")";
}

class MainScreenTest : public ::testing::Test {
 protected:
  void start() { app.start(); }

  // The dock's panel: the element that slides, above the readout of the day.
  NodeId dockPanel() const {
    NodeId panel = app.find("3/5/2026");
    while (panel && app.page.dom.styleOf(panel, "transform").empty()) panel = app.page.dom.parentOf(panel);
    return panel;
  }
  // A text within the dock (the row of explanations for the keyboard has titles like its
  // layers').
  NodeId inDock(const std::string& text) const { return app.page.dom.findByText(text, dockPanel()); }

  // Two touch pointers 40 px apart, moved to `apart` px apart (a pinch of apart / 40), then
  // lifted after `holdMs`.
  void pinch(double apart, double holdMs = 50) {
    const NodeId area = app.dialWrapper();
    app.page.pointer(area, EventKind::pointerDown, 300, 300, 1);
    app.page.pointer(area, EventKind::pointerDown, 340, 300, 2);
    app.page.pointer(area, EventKind::pointerMove, 300 + apart, 300, 2);
    app.page.frames(holdMs);
    during = app.dialTransform();
    app.page.pointer(area, EventKind::pointerUp, 300 + apart, 300, 2);
    app.page.pointer(area, EventKind::pointerUp, 300, 300, 1);
  }
  void drag(double dx, double dy) {
    const NodeId area = app.dialWrapper();
    app.page.pointer(area, EventKind::pointerDown, 300, 300);
    app.page.pointer(area, EventKind::pointerMove, 300 + dx, 300 + dy);
    app.page.frame();
    during = app.dialTransform();
    app.page.pointer(area, EventKind::pointerUp, 300 + dx, 300 + dy);
  }
  // A quick press and release on `node`, then a pause of `afterMs`.
  void tapOn(NodeId node, double afterMs = 50) {
    app.page.pointer(node, EventKind::pointerDown, 300, 300);
    app.page.frames(50);
    app.page.pointer(node, EventKind::pointerUp, 300, 300);
    app.page.frames(afterMs);
  }

  // The dial's face: the tappable part with the most text (its verse or its date).
  NodeId face() const {
    NodeId best = 0;
    std::size_t longest = 0;
    for (const NodeId node : app.page.dom.findByTag("g")) {
      if (app.page.dom.styleOf(node, "cursor") != "pointer") continue;
      const std::size_t length = app.page.dom.textContent(node).size();
      if (length > longest) {
        best = node;
        longest = length;
      }
    }
    return best;
  }
  bool faceShowsVerse(int offset) const {
    const Verse verse =
        verseForDial("", {2026, 2, 5}, offset, app.language.translator());
    return app.page.dom.textContent(face()).find(verse.ref) != std::string::npos;
  }

  AppHarness app;
  std::string during;
};

TEST_F(MainScreenTest, AFreshStartShowsTheClassicDialWithTheMonthAndDateRings) {
  start();
  const std::string page = app.page.dom.textContent();
  EXPECT_NE(page.find("MAR"), std::string::npos) << "month ring";
  EXPECT_EQ(page.find("SPR"), std::string::npos) << "no season ring";
  EXPECT_EQ(page.find("THU"), std::string::npos) << "no week ring";
  EXPECT_TRUE(app.shows("◐"));
  EXPECT_FALSE(inDock("Seasons")) << "the layer row is closed";
  EXPECT_EQ(app.page.dom.attributeOf(app.page.dom.findByTag("svg").front(), "width"),
            cssNumber(DIAL_SIZE));
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));
  EXPECT_TRUE(app.page.dom.faults().empty());
}

// The stage measures itself: the dial takes 0.97 of its shorter side; a change of a pixel
// or less is ignored.
// The dock hides with its layer row open: the row goes with it, and the dock slides out by
// its own height without the row, not by the taller one.
TEST_F(MainScreenTest, TheDockHidesByItsHeightWithoutTheLayerRow) {
  start();
  const NodeId readout = app.find("3/5/2026");
  NodeId panel = readout;
  while (app.page.dom.styleOf(panel, "transform").empty()) panel = app.page.dom.parentOf(panel);
  const auto measure = [&](double height) {
    EventData layout;
    layout.width = 760;
    layout.height = height;
    app.page.dispatch(panel, EventKind::layout, layout);
  };
  measure(60);
  app.page.frame();
  EXPECT_EQ(app.page.dom.styleOf(panel, "transform"), "translateY(68px)");
  app.page.click(app.page.dom.childrenOf(app.page.dom.parentOf(panel)).back());  // the strip
  app.page.frames(DOCK_SLIDE_MS + 20);
  app.tap("3/5/2026");  // the layer row opens: the dock grows
  measure(110);
  app.page.frames(DOCK_AUTO_HIDE_MS);  // the dock hides before the row would
  app.page.frame();
  measure(60);  // the row went with it
  app.page.frames(DOCK_SLIDE_MS + 20);
  EXPECT_EQ(app.page.dom.styleOf(panel, "transform"), "translateY(68px)");
}

// The prayer time runs out while a sheet is open: its dialog is drawn above the sheet and is
// the modal one, the sheet inert under it, though the timer comes first in the document.
// Escape closes the dialog first, which makes the sheet modal again, then the sheet.
TEST(MainScreenSheets, TheTimersEndIsDrawnAboveAnOpenSheet) {
  struct Case {
    const char* sheet;
    void (*open)(AppHarness& app);
    const char* shownInSheet;
  };
  const Case cases[] = {
      {"appearance", [](AppHarness& app) { app.tap("◐"); }, "Color"},
      {"calendar", [](AppHarness& app) { app.openCalendar(); }, "March 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheet);
    AppHarness app;
    app.start();
    app.tap("🕊");
    app.page.frames(400);
    app.tapInSheet("5");
    app.page.frames(400);
    c.open(app);
    app.page.frames(400);
    app.page.frames(300'000);
    const auto standing = [&](const std::string& shown) {
      return testing::standingOf(app.page.dom, app.find(shown));
    };
    ASSERT_TRUE(app.shows("Time to rest"));
    EXPECT_GT(standing("Time to rest").layer, standing(c.shownInSheet).layer);
    EXPECT_TRUE(standing("Time to rest").modal);
    EXPECT_FALSE(standing(c.shownInSheet).modal);
    EXPECT_TRUE(standing(c.shownInSheet).inert);
    app.page.keyUp(WINDOW_NODE, "Escape");
    app.page.frames(400);
    EXPECT_FALSE(app.shows("Time to rest"));
    EXPECT_TRUE(app.shows(c.shownInSheet));
    EXPECT_TRUE(standing(c.shownInSheet).modal);
    EXPECT_FALSE(standing(c.shownInSheet).inert);
    app.page.keyUp(WINDOW_NODE, "Escape");
    app.page.frames(400);
    EXPECT_FALSE(app.shows(c.shownInSheet));
  }
}

// To assistive tools the dial is one image named by what it shows; the name follows the
// minute, not the second.
TEST_F(MainScreenTest, TheDialIsOneImageNamedByWhatItShows) {
  start();
  const NodeId svg = app.page.dom.findByTag("svg").front();
  EXPECT_EQ(app.page.dom.attributeOf(svg, "role"), "img");
  const std::string first = app.page.dom.attributeOf(svg, "aria-label");
  EXPECT_TRUE(first.starts_with("Thursday, March 5, 2026, 10:00, Lent. ")) << first;
  EXPECT_TRUE(first.ends_with(")")) << "the verse and its reference: " << first;
  app.page.frames(30'000);
  EXPECT_EQ(app.page.dom.attributeOf(svg, "aria-label"), first);
  app.page.frames(30'000);
  EXPECT_TRUE(app.page.dom.attributeOf(svg, "aria-label").starts_with("Thursday, March 5, 2026, 10:01"));
  app.language.setLang("de");
  app.page.frame();
  EXPECT_TRUE(app.page.dom.attributeOf(svg, "aria-label").starts_with("Donnerstag, 5. März 2026, 10:01, Fastenzeit"));
}

// From the keyboard: + and − zoom, the arrows move the zoomed dial, 0 resets; not while a
// sheet is open.
TEST_F(MainScreenTest, TheKeyboardZoomsAndMovesTheDial) {
  start();
  const auto press = [&](const char* key) {
    EventData data;
    data.key = key;
    app.page.dispatch(WINDOW_NODE, EventKind::keyDown, data);
    app.page.frames(SETTLE_MS + 20);
  };
  press("ArrowLeft");
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1)) << "an unzoomed dial does not move";
  press("+");
  press("+");
  EXPECT_EQ(app.dialTransform(), placed(0, 0, KEY_ZOOM_STEP * KEY_ZOOM_STEP));
  press("ArrowLeft");
  press("ArrowDown");
  EXPECT_EQ(app.dialTransform(), placed(-KEY_SHIFT_PX, KEY_SHIFT_PX, KEY_ZOOM_STEP * KEY_ZOOM_STEP));
  press("-");
  EXPECT_EQ(app.dialTransform(), placed(-KEY_SHIFT_PX, KEY_SHIFT_PX, KEY_ZOOM_STEP));
  press("0");
  app.page.frames(VIEW_RESET_MS);
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));
  app.tap("◐");  // with a sheet open the keys are the sheet's
  press("+");
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));
}

// The ring explanations are reachable without the pointer: a row of buttons that open the
// same sheets as a tap on the dial.
TEST_F(MainScreenTest, TheExplanationsAreButtonsToo) {
  start();
  NodeId row = 0;
  for (const NodeId node : app.page.dom.findByTag("div")) {
    if (app.page.dom.attributeOf(node, "aria-label") == "What the dial shows") row = node;
  }
  ASSERT_NE(row, 0u);
  EXPECT_EQ(app.page.dom.attributeOf(row, "class"), "keyboard-only");
  app.page.click(app.page.dom.findByText("Weekdays", row));
  app.page.frames(400);
  EXPECT_TRUE(app.shows("Seven days from Sunday (SUN); today is highlighted. Sunday stands out — "
                        "the day of worship and rest."));
  app.page.keyUp(WINDOW_NODE, "Escape");
  app.page.frames(400);
  app.page.click(app.page.dom.findByText("Verse of the day", row));
  app.page.frames(400);
  EXPECT_TRUE(app.shows("Share verse"));
}

// With the system's reduced motion, a sheet is there at once, without fading in.
TEST_F(MainScreenTest, ReducedMotionShowsSheetsAtOnce) {
  app.page.host.reducedMotion = true;
  start();
  app.tap("◐");
  NodeId card = app.find("Color");
  while (card && app.page.dom.attributeOf(card, "role") != "dialog") card = app.page.dom.parentOf(card);
  ASSERT_NE(card, 0u);
  EXPECT_EQ(app.page.dom.styleOf(app.page.dom.parentOf(card), "opacity"), "1");
}

TEST_F(MainScreenTest, TheDialFollowsTheMeasuredStage) {
  start();
  const NodeId svg = app.page.dom.findByTag("svg").front();
  const NodeId stage = app.page.dom.parentOf(app.dialWrapper());
  EventData layout;
  layout.width = 700;
  layout.height = 400;
  app.page.dispatch(stage, EventKind::layout, layout);
  app.page.frame();
  EXPECT_EQ(app.page.dom.attributeOf(svg, "width"), cssNumber(0.97 * 400));
  layout.height = 401;
  app.page.dispatch(stage, EventKind::layout, layout);
  app.page.frame();
  EXPECT_EQ(app.page.dom.attributeOf(svg, "width"), cssNumber(0.97 * 400));
}

TEST_F(MainScreenTest, APinchSettlesWithinTheZoomRange) {
  start();
  pinch(20);  // 0.5 ×
  EXPECT_EQ(during, placed(0, 0, PINCH_ZOOM_MIN));
  app.page.frames(SETTLE_MS + 20);
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));

  app.page.frames(400);
  pinch(240);  // 6 ×
  EXPECT_EQ(during, placed(0, 0, PINCH_ZOOM_MAX));
  app.page.frames(SETTLE_MS + 20);
  EXPECT_EQ(app.dialTransform(), placed(0, 0, ZOOM_MAX));
  // The next pinch starts from the settled zoom: 4 × 0.5.
  app.page.frames(400);
  pinch(20);
  EXPECT_EQ(during, placed(0, 0, 2));
}

TEST_F(MainScreenTest, ADragMovesTheZoomedDialAndSettlesWithinItsReach) {
  start();
  pinch(80);  // 2 ×
  app.page.frames(400);
  drag(2000, -30);
  EXPECT_EQ(during, placed(2000, -30, 2));
  app.page.frames(SETTLE_MS + 20);
  EXPECT_EQ(app.dialTransform(), placed(DIAL_SIZE / 2, -30, 2));

  // At zoom 1 a drag springs back.
  app.page.frames(400);
  tapOn(app.dialWrapper(), 100);
  tapOn(app.dialWrapper(), 400);  // a double tap resets
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));
  drag(80, 80);
  app.page.frames(SETTLE_MS + 20);
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));
}

TEST_F(MainScreenTest, LimitShiftHoldsTheDialWithinItsReach) {
  EXPECT_EQ(limitShift(500, 400, 4), 500);
  EXPECT_EQ(limitShift(700, 400, 4), 600);
  EXPECT_EQ(limitShift(-900, 400, 4), -600);
  EXPECT_EQ(limitShift(50, 400, 1), 0);
  EXPECT_EQ(limitShift(-50, 400, 0.7), 0);
}

// Taps on the scripture face step its verse; one that ends within 220 ms after a zoom or a
// drag ended does nothing.
TEST_F(MainScreenTest, TheScriptureFaceStepsItsVerseUnlessAGestureJustEnded) {
  app.store.setFace("scripture");
  start();
  ASSERT_TRUE(faceShowsVerse(0));
  pinch(80);
  app.page.frames(100);
  tapOn(face(), 0);
  app.page.frame();
  EXPECT_TRUE(faceShowsVerse(0)) << "tapped 150 ms after the pinch";
  app.page.frames(400);
  tapOn(face(), 400);
  EXPECT_TRUE(faceShowsVerse(1));

  for (int tap = 2; tap <= 5; ++tap) tapOn(face(), 400);
  EXPECT_TRUE(faceShowsVerse(5));

  // A double tap on the face steps twice and resets the zoom.
  tapOn(face(), 100);
  tapOn(face(), 400);
  EXPECT_TRUE(faceShowsVerse(7));
  EXPECT_EQ(app.dialTransform(), placed(0, 0, 1));

  // Leaving the screen forgets the steps.
  app.tap("⚙");
  app.tap("‹");
  EXPECT_TRUE(faceShowsVerse(0));
}

TEST_F(MainScreenTest, TheDockSlidesInFromTheStripAndOutAfterFiveSeconds) {
  start();
  const NodeId readout = app.find("3/5/2026");
  ASSERT_NE(readout, 0u);
  EXPECT_TRUE(app.shows("Thursday · Today"));
  const auto dockShift = [&] {
    NodeId panel = readout;
    while (app.page.dom.styleOf(panel, "transform").empty()) panel = app.page.dom.parentOf(panel);
    return app.page.dom.styleOf(panel, "transform");
  };
  EXPECT_EQ(dockShift(), "translateY(140px)");

  // The strip: the last child of the dock's holder while the dock is hidden.
  const auto strip = [&] {
    NodeId holder = readout;
    while (app.page.dom.styleOf(holder, "z-index") != "20") holder = app.page.dom.parentOf(holder);
    return app.page.dom.childrenOf(app.page.dom.childrenOf(holder).front()).back();
  };
  app.page.click(strip());
  app.page.frames(DOCK_SLIDE_MS + 20);
  EXPECT_EQ(dockShift(), "translateY(0px)");

  app.tap("3/5/2026");  // the readout opens the layer row
  for (const char* name : {"Seasons", "Months", "Days", "Weekdays", "Prayer", "Verse"}) {
    EXPECT_TRUE(inDock(name)) << name;
  }
  app.page.frames(4000);
  app.page.click(inDock("Weekdays"));  // restarts the dock's auto-hide, not the row's
  app.page.frame();
  EXPECT_TRUE(app.store.state().layers.week);
  app.page.frames(2100);
  EXPECT_FALSE(inDock("Seasons")) << "the row hides 6 s after it opened";
  EXPECT_EQ(dockShift(), "translateY(0px)");
  app.page.frames(3000);
  app.page.frames(DOCK_SLIDE_MS + 20);
  EXPECT_EQ(dockShift(), "translateY(140px)");

  // A long press on the readout opens no layer row.
  const NodeId held = app.find("3/5/2026");
  app.page.pointer(held, EventKind::pointerDown, 10, 10);
  app.page.frames(READOUT_LONG_PRESS_MS + 50);
  app.page.pointer(held, EventKind::pointerUp, 10, 10);
  app.page.frame();
  EXPECT_FALSE(inDock("Seasons"));
}

TEST_F(MainScreenTest, AFaceWithoutRingsOffersOnlyThePrayerAndVerseSwitches) {
  std::vector<std::string> names;
  for (const LayerField& layer : dockLayers(faceStyleFor("animal-lamb"))) names.emplace_back(layer.name);
  EXPECT_EQ(names, (std::vector<std::string>{"prayer", "verse"}));
  EXPECT_EQ(dockLayers(faceStyleFor("classic")).size(), 6u);

  app.store.setFace("animal-lamb");
  start();
  app.tap("3/5/2026");
  EXPECT_TRUE(inDock("Prayer"));
  EXPECT_TRUE(inDock("Verse"));
  EXPECT_FALSE(inDock("Months"));
}

// Without a chosen day the screen moves on to the new day at midnight; a chosen day stays
// previewed until "Back to today".
TEST(MainScreenMidnight, TheViewedDayFollowsTodayUnlessTheUserChoseOne) {
  constexpr std::int64_t BEFORE_MIDNIGHT = THURSDAY_10AM + 14 * 3'600'000 - 2'000;  // 23:59:58
  {
    AppHarness app(BEFORE_MIDNIGHT);
    app.start();
    EXPECT_TRUE(app.shows("3/5/2026"));
    app.page.frames(3 * SECOND_MS);
    EXPECT_TRUE(app.shows("3/6/2026"));
    EXPECT_TRUE(app.shows("Friday · Today"));
    EXPECT_FALSE(app.shows("Back to today"));
  }
  {
    AppHarness app(BEFORE_MIDNIGHT);
    app.start();
    app.store.setViewDate(BEFORE_MIDNIGHT + 5 * 86'400'000);
    app.page.frame();
    EXPECT_TRUE(app.shows("Preview: 3/10/2026"));
    EXPECT_TRUE(app.shows("3/10/2026"));
    EXPECT_TRUE(app.shows("Tuesday"));
    app.page.frames(3 * SECOND_MS);
    EXPECT_TRUE(app.shows("Preview: 3/10/2026"));
    app.tap("Back to today");
    EXPECT_FALSE(app.shows("Back to today"));
    EXPECT_TRUE(app.shows("3/6/2026"));
    EXPECT_TRUE(app.shows("Friday · Today"));
  }
}

TEST_F(MainScreenTest, TheIllustrationIsPlacedInTheAdjustmentMode) {
  app.store.setFace("animal-lamb");
  app.store.setViewDate(THURSDAY_10AM + 86'400'000);
  start();
  ASSERT_TRUE(app.shows("Back to today"));
  app.tap("◐");
  app.tap("Adjust");
  app.page.frames(320);
  EXPECT_FALSE(app.shows("Illustration")) << "the sheet closed";
  EXPECT_TRUE(app.shows("Drag to move · Pinch to resize"));
  EXPECT_FALSE(app.shows("Back to today")) << "no banner while adjusting";

  // The overlay takes the drag: offsets in units of half the dial.
  const NodeId overlay = app.gestureAreas().back();
  app.page.pointer(overlay, EventKind::pointerDown, 300, 300);
  app.page.pointer(overlay, EventKind::pointerMove, 300 + DIAL_SIZE / 10, 300);
  app.page.pointer(overlay, EventKind::pointerUp, 300 + DIAL_SIZE / 10, 300);
  EXPECT_DOUBLE_EQ(placementOf(app.store.state(), "animal-lamb").offX, 0.2);
  EXPECT_NE(app.storage.getItem("artXforms").value, std::nullopt);

  app.tap("Reset");
  EXPECT_EQ(placementOf(app.store.state(), "animal-lamb"), ArtXform{});

  // Drag with one finger, add a second and spread them, lift it, drag on: the drag moves
  // from where it began, the pinch only resizes.
  app.page.pointer(overlay, EventKind::pointerDown, 300, 300, 1);
  app.page.pointer(overlay, EventKind::pointerMove, 300 + DIAL_SIZE / 10, 300, 1);
  app.page.pointer(overlay, EventKind::pointerDown, 400, 300, 2);
  app.page.pointer(overlay, EventKind::pointerMove, 300 + DIAL_SIZE / 10, 300, 1);
  app.page.pointer(overlay, EventKind::pointerMove, 300 + DIAL_SIZE / 10 + 200, 300, 2);
  app.page.pointer(overlay, EventKind::pointerUp, 300 + DIAL_SIZE / 10 + 200, 300, 2);
  app.page.pointer(overlay, EventKind::pointerMove, 300 + DIAL_SIZE / 5, 300, 1);
  app.page.pointer(overlay, EventKind::pointerUp, 300 + DIAL_SIZE / 5, 300, 1);
  const ArtXform placed = placementOf(app.store.state(), "animal-lamb");
  EXPECT_DOUBLE_EQ(placed.offX, 0.4);
  EXPECT_GT(placed.scale, 1);
  app.tap("Done");
  EXPECT_FALSE(app.shows("Drag to move · Pinch to resize"));
  EXPECT_TRUE(app.shows("Back to today"));
}

TEST(AppRouter, TheHeaderBarLeadsBackAndFollowsTheThemeAndLanguage) {
  AppHarness app;
  Navigator navigator;
  app.page.mount(appRouter(app.app, navigator));
  const auto outer = [&] { return app.page.dom.childrenOf(ROOT_CONTAINER_NODE).front(); };
  EXPECT_FALSE(app.shows("‹")) << "no header on the main screen";

  navigator.navigate(Route::Guide);
  app.page.frame();
  EXPECT_TRUE(app.shows("User guide"));
  app.tap("‹");
  EXPECT_EQ(navigator.state().route, Route::Settings);
  EXPECT_TRUE(app.shows("Settings"));

  app.store.setTheme("ivory");
  app.language.setLang("de");
  app.page.frame();
  EXPECT_EQ(app.page.dom.styleOf(outer(), "background"), paletteFor("ivory").bg);
  EXPECT_TRUE(app.shows("Einstellungen"));

  app.tap("‹");
  EXPECT_EQ(navigator.state().route, Route::Main);
  EXPECT_FALSE(app.shows("‹"));
  navigator.navigate(Route::Guide);
  navigator.goBack();
  EXPECT_EQ(navigator.state().route, Route::Main);
}

// A change of theme or language rewrites attributes, styles and texts in place: no element
// is made, moved or removed, on the main screen or with the appearance sheet's miniatures
// open, so everything that does not depend on the change keeps its DOM.
TEST(AppChanges, AThemeOrLanguageChangeRewritesOnlyWhatDependsOnIt) {
  const struct {
    const char* name;
    void (*change)(AppHarness&);
  } changes[] = {
      // A theme of the open group: a theme of another group opens that group instead.
      {"theme", [](AppHarness& app) { app.store.setTheme("deepspace"); }},
      {"language", [](AppHarness& app) { app.language.setLang("de"); }},
  };
  for (const bool sheetOpen : {false, true}) {
    for (const auto& change : changes) {
      SCOPED_TRACE(std::string(change.name) + (sheetOpen ? " with the sheet open" : ""));
      AppHarness app;
      app.start();
      if (sheetOpen) app.tap("◐");
      app.page.frames(400);
      change.change(app);
      app.page.frame();
      ASSERT_FALSE(app.page.edits.lines().empty());
      for (const std::string& line : app.page.edits.lines()) {
        const std::string kind = line.substr(0, line.find(' '));
        EXPECT_TRUE(kind == "attr" || kind == "style" || kind == "settext") << line;
      }
    }
  }
}

}  // namespace
}  // namespace velmora
