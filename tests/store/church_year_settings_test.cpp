// The church calendar, the hemisphere and the theme that follows the church year: how the
// store keeps them, reads them back and moves the theme on at midnight.
#include <gtest/gtest.h>

#include "app/core/date_text.h"
#include "app/store/church_year_theme.h"
#include "tests/store/store_fixture.h"

namespace velmora {
namespace {

using testing::HOUR_MS;
using testing::StoreFixture;

TEST(ChurchYearSettings, ChosenSettingsAreSavedAndComeBack) {
  StoreFixture fixture;
  AppStore& store = fixture.make();
  store.setChurchCalendar(ChurchCalendar::easternOld);
  store.setHemisphereChoice(HemisphereChoice::south);
  EXPECT_EQ(fixture.storage.get("churchCalendar"), "easternOld");
  EXPECT_EQ(fixture.storage.get("hemisphere"), "south");
  const AppState& state = fixture.restart().state();
  EXPECT_EQ(state.churchCalendar, ChurchCalendar::easternOld);
  EXPECT_EQ(state.hemisphereChoice, HemisphereChoice::south);
  EXPECT_EQ(state.hemisphere, Hemisphere::south);
}

// Stored values that name no choice keep the defaults and touch nothing else.
TEST(ChurchYearSettings, UnknownStoredValuesKeepTheDefaults) {
  for (const char* value : {"", "Eastern", "null", "1", "{\"x\":1}", "julian"}) {
    StoreFixture fixture;
    fixture.storage.items.setItem("churchCalendar", value);
    fixture.storage.items.setItem("hemisphere", value);
    fixture.storage.items.setItem("theme", "ivory");
    AppStore& store = fixture.make();
    store.loadPersistedSettings();
    EXPECT_EQ(store.state().churchCalendar, ChurchCalendar::western) << value;
    EXPECT_EQ(store.state().hemisphereChoice, HemisphereChoice::fromTimeZone) << value;
    EXPECT_EQ(store.state().themeKey, "ivory") << value;
    EXPECT_TRUE(fixture.storage.writes.empty()) << value;
  }
}

TEST(ChurchYearSettings, TheHemisphereFollowsTheTimeZoneUntilChosen) {
  StoreFixture fixture;
  fixture.zone = testing::FixedOffsetLocalTime(600, "Australia/Sydney");
  AppStore& store = fixture.make();
  EXPECT_EQ(store.state().hemisphere, Hemisphere::south);
  store.setHemisphereChoice(HemisphereChoice::north);
  EXPECT_EQ(store.state().hemisphere, Hemisphere::north);
}

// 28 November 2026, 23:00 (UTC+1): the last hour of the season after Pentecost.
constexpr int64_t NOVEMBER_28_11PM = 1'795'903'200'000;

TEST(ChurchYearSettings, TheChurchYearThemeTurnsToAdventAtMidnight) {
  StoreFixture fixture;
  fixture.clock.advance(static_cast<double>(NOVEMBER_28_11PM - testing::MARCH_5_10AM));
  AppStore& store = fixture.make();
  store.setTheme(CHURCH_YEAR_THEME);
  EXPECT_EQ(fixture.storage.get("theme"), "churchYear");
  EXPECT_EQ(store.state().shownTheme, "ordinary");
  fixture.clock.advance(HOUR_MS - 1);
  store.followClock();
  EXPECT_EQ(store.state().shownTheme, "ordinary");
  fixture.clock.advance(1);
  store.followClock();
  EXPECT_EQ(store.state().shownTheme, "advent");
  store.setTheme("ivory");
  EXPECT_EQ(store.state().shownTheme, "ivory");
}

TEST(ChurchYearTheme, EachColourHasItsTheme) {
  struct Case {
    CivilDay day;
    ChurchCalendar calendar;
    const char* theme;
  };
  const Case cases[] = {
      {{2026, 11, 13}, ChurchCalendar::western, "advent"},     // Gaudete, rose
      {{2026, 11, 25}, ChurchCalendar::western, "easter"},     // Christmas
      {{2027, 1, 17}, ChurchCalendar::western, "advent"},      // Lent
      {{2027, 2, 21}, ChurchCalendar::western, "wine"},        // Palm Sunday
      {{2027, 2, 26}, ChurchCalendar::western, "wine"},        // Good Friday
      {{2027, 2, 28}, ChurchCalendar::western, "easter"},      // Easter
      {{2027, 4, 16}, ChurchCalendar::western, "pentecost"},   // Pentecost
      {{2027, 6, 1}, ChurchCalendar::western, "ordinary"},
      {{2027, 0, 7}, ChurchCalendar::easternOld, "easter"},    // the Nativity
      {{2027, 3, 30}, ChurchCalendar::easternOld, "wine"},     // Great and Holy Friday
  };
  for (const auto& [day, calendar, theme] : cases) {
    EXPECT_EQ(shownThemeOn(CHURCH_YEAR_THEME, day, calendar), theme) << formatIsoDate(day);
  }
  EXPECT_EQ(shownThemeOn("sakura", {2027, 2, 26}, ChurchCalendar::western), "sakura");
}

}  // namespace
}  // namespace velmora
