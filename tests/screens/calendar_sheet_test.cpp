// The calendar sheet on the main screen, driven like a user would: opened by a long press on
// the date, a day picked (it becomes the dial's day), a reminder added, edited and deleted,
// the "Notifications off" notice over the sheet, and reminders from odd stored records.
#include "app/screens/calendar/calendar_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/pressable.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

class CalendarSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { app.start(); }

  void openCalendar() {
    ASSERT_TRUE(app.shows("3/5/2026"));
    app.openCalendar();
  }
  void type(const std::string& title) {
    const std::vector<NodeId> fields = app.page.dom.findByTag("textarea");
    ASSERT_EQ(fields.size(), 1u);
    EventData data;
    data.text = title;
    app.page.dispatch(fields.front(), EventKind::input, data);
  }
  // The switch beside "Notify".
  void toggleNotify() {
    app.page.click(app.page.dom.childrenOf(app.page.dom.parentOf(app.find("Notify"))).back());
    app.page.frame();
  }
  void escape() {
    app.page.keyUp(WINDOW_NODE, "Escape");
    app.page.frames(400);
  }
  // The editor's hour and minute.
  std::vector<NodeId> spinButtons() const {
    std::vector<NodeId> found;
    for (const NodeId node : app.page.dom.findByTag("span")) {
      if (app.page.dom.attributeOf(node, "role") == "spinbutton") found.push_back(node);
    }
    return found;
  }
  void keyDown(NodeId target, const std::string& key) {
    app.page.dispatch(target, EventKind::keyDown, {.key = key});
    app.page.frame();
  }
  DispatchResult wheel(NodeId target, double delta) {
    const DispatchResult result = app.page.dispatch(target, EventKind::wheel, {.wheelDelta = delta});
    app.page.frame();
    return result;
  }
  const std::vector<Reminder>& reminders() const { return *app.store.state().reminders; }

  AppHarness app;
};

TEST_F(CalendarSheetTest, PickedDayBecomesTheDialsDay) {
  openCalendar();
  EXPECT_TRUE(app.shows("March 2026"));
  app.tap("›");
  EXPECT_TRUE(app.shows("April 2026"));
  app.tapInSheet("5");  // Easter Sunday 2026
  EXPECT_TRUE(app.shows("4/5/2026"));
  EXPECT_TRUE(app.shows("No reminders on this day"));
  EXPECT_TRUE(previewing(app.store.state()));
  escape();
  EXPECT_FALSE(app.shows("No reminders on this day"));
  EXPECT_TRUE(app.shows("Back to today"));
}

// A feast day shows the feast's name, and its English name after it only where it differs.
TEST_F(CalendarSheetTest, AFeastDayGivesItsEnglishNameOnlyWhereItDiffers) {
  openCalendar();
  app.tap("›");
  app.tapInSheet("5");  // Easter Sunday 2026
  EXPECT_TRUE(app.shows("Easter"));
  EXPECT_FALSE(app.shows("Easter Easter"));
  app.language.setLang("de");
  app.page.frame();
  EXPECT_TRUE(app.shows("Ostern Easter"));
}

TEST_F(CalendarSheetTest, AddEditAndDeleteAReminder) {
  openCalendar();
  app.tapInSheet("12");
  app.tap("＋ Add reminder");
  type("  Pray for family  ");
  app.tap("＋");  // the hour up: 10:00
  app.tap("Weekly");
  app.tap("Save");
  // The desktop does not allow notifications: the reminder is saved all the same.
  EXPECT_TRUE(app.shows("Notifications off"));
  ASSERT_EQ(reminders().size(), 1u);
  EXPECT_EQ(reminders()[0].title, "Pray for family");
  EXPECT_EQ(reminders()[0].date, "2026-03-12");
  EXPECT_EQ(reminders()[0].time, "10:00");
  EXPECT_EQ(reminders()[0].repeat, "weekly");
  EXPECT_TRUE(reminders()[0].notify);

  // Escape closes the notice first, then the sheet.
  escape();
  EXPECT_FALSE(app.shows("Notifications off"));
  EXPECT_TRUE(app.shows("Pray for family"));
  EXPECT_TRUE(app.shows("10:00 · Weekly · 🔔"));

  app.tap("Pray for family");
  EXPECT_TRUE(app.shows("Edit reminder"));
  type("   ");  // a blank title stays blank on edit
  app.page.frame();
  app.tap("Never");
  app.tap("Save");
  ASSERT_EQ(reminders().size(), 1u);
  EXPECT_EQ(reminders()[0].title, "");
  EXPECT_EQ(reminders()[0].repeat, "none");
  EXPECT_TRUE(app.shows("Notifications off"));
  escape();

  app.tap("10:00 · 🔔");
  app.tap("Delete");
  EXPECT_TRUE(reminders().empty());
  EXPECT_TRUE(app.shows("No reminders on this day"));
}

// On today, at 10:00, a new reminder opens at 11:00; the hour and the minute take typed
// digits and the wheel, and the steps still move the minute by five.
TEST_F(CalendarSheetTest, TheTimeIsTypedOrTurnedFromTheNextFullHour) {
  openCalendar();
  app.tapInSheet("5");
  app.tap("＋ Add reminder");
  std::vector<NodeId> fields = spinButtons();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(app.page.dom.attributeOf(fields[0], "aria-valuenow"), "11");
  EXPECT_EQ(app.page.dom.attributeOf(fields[1], "aria-valuenow"), "0");

  keyDown(fields[0], "0");
  keyDown(fields[0], "7");
  keyDown(fields[1], "4");
  keyDown(fields[1], "3");
  EXPECT_TRUE(app.shows("07"));
  EXPECT_TRUE(app.shows("43"));
  keyDown(fields[1], "x");  // not a digit: nothing
  EXPECT_TRUE(wheel(fields[1], -100).defaultPrevented);  // it does not scroll the page
  EXPECT_TRUE(app.shows("48"));
  wheel(fields[0], 100);
  wheel(fields[0], 100);
  EXPECT_TRUE(app.shows("05"));
  keyDown(fields[1], "ArrowDown");
  EXPECT_TRUE(app.shows("43"));
  keyDown(fields[1], "2");  // a step ended the number typed before: 2 stands alone
  EXPECT_TRUE(app.shows("02"));
  app.tap("Save");
  ASSERT_EQ(reminders().size(), 1u);
  EXPECT_EQ(reminders()[0].date, "2026-03-05");
  EXPECT_EQ(reminders()[0].time, "05:02");
}

TEST_F(CalendarSheetTest, BlankTitleOnCreateTakesTheDefaultName) {
  openCalendar();
  app.tapInSheet("12");
  app.tap("＋ Add reminder");
  type(" \u3000 ");
  toggleNotify();
  app.tap("Save");
  EXPECT_FALSE(app.shows("Notifications off"));  // nothing to notify, nothing to say
  ASSERT_EQ(reminders().size(), 1u);
  EXPECT_EQ(reminders()[0].title, "New reminder");
  EXPECT_FALSE(reminders()[0].notify);
}

TEST(CalendarSheetStoredTest, OddRecordsShowAndStayUntilEdited) {
  AppHarness app;
  const std::string longTitle(10'000, 'x');
  app.storage.setItem("reminders", R"([
      {"id": "a", "title": "מתפללים 🙏", "date": "2026-03-05", "repeat": "fortnightly",
       "notify": "yes", "extra": [1, 2]},
      {"id": "b", "title": ")" + longTitle +
                                       R"(", "date": "2026-03-05", "time": 930},
      {"id": "c", "title": "Old", "date": "1583-01-01", "time": "06:00"},
      {"id": "d", "title": "Late", "date": "9999-12-31", "time": "23:55"}])");
  const std::string stored = *app.storage.getItem("reminders").value;
  app.start();
  const NodeId readout = app.find("3/5/2026");
  app.page.pointer(readout, EventKind::pointerDown, 100, 800);
  app.page.frames(DEFAULT_LONG_PRESS_MS + 100);
  app.page.pointer(readout, EventKind::pointerUp, 100, 800);
  app.page.frames(400);
  app.tapInSheet("5");
  EXPECT_TRUE(app.shows("מתפללים 🙏"));
  EXPECT_TRUE(app.shows(longTitle));
  EXPECT_TRUE(app.shows("-- · 🔔"));                      // no time, an unknown repeat shown as none
  EXPECT_EQ(*app.storage.getItem("reminders").value, stored);  // showing changes nothing
}

}  // namespace
}  // namespace velmora
