// The guide: the feasts of the present year with their dates, whatever day the main screen
// previews, and the four hours of prayer.
#include "app/screens/guide/guide_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

// The first lines of the feast rows in the order shown: "<name> <month>/<day>" in English.
struct FeastYear {
  std::int64_t wallClockMs;
  int year;
  std::vector<std::string> feasts;
};

class GuideYears : public ::testing::TestWithParam<FeastYear> {};

TEST_P(GuideYears, ListsTheEightFeastsOfThePresentYearInDateOrder) {
  const FeastYear& expected = GetParam();
  AppHarness app(expected.wallClockMs);
  app.start();
  app.tap("⚙");
  app.tap("User guide");
  EXPECT_TRUE(app.shows("Major feasts (" + std::to_string(expected.year) + ", auto-calculated)"));
  const std::string page = app.page.dom.textContent();
  std::size_t at = 0;
  for (const std::string& feast : expected.feasts) {
    const std::size_t found = page.find(feast, at);
    EXPECT_NE(found, std::string::npos) << feast << " after position " << at;
    if (found != std::string::npos) at = found;
    EXPECT_TRUE(app.shows(feast)) << feast;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PresentAndLaterYears, GuideYears,
    ::testing::Values(
        FeastYear{testing::THURSDAY_10AM, 2026,
                  {"Epiphany 1/6", "Ash Wednesday 2/18", "Palm Sunday 3/29",
                   "Good Friday 4/3", "Easter 4/5", "Ascension 5/14", "Pentecost 5/24",
                   "Christmas 12/25"}},
        // The latest Easter there can be.
        FeastYear{2'151'046'800'000, 2038,
                  {"Epiphany 1/6", "Ash Wednesday 3/10", "Palm Sunday 4/18",
                   "Good Friday 4/23", "Easter 4/25", "Ascension 6/3", "Pentecost 6/13",
                   "Christmas 12/25"}},
        // The earliest.
        FeastYear{9'945'622'800'000, 2285,
                  {"Epiphany 1/6", "Ash Wednesday 2/4", "Palm Sunday 3/15",
                   "Good Friday 3/20", "Easter 3/22", "Ascension 4/30", "Pentecost 5/10",
                   "Christmas 12/25"}}),
    // Named by the year, so that a case keeps its name from one run to the next.
    [](const ::testing::TestParamInfo<FeastYear>& instance) {
      return "Year" + std::to_string(instance.param.year);
    });

TEST(GuideScreen, FollowsThePresentYearNotThePreviewedDayAndTurnsWithTheYear) {
  // 2026-12-31 23:59:59 local time.
  AppHarness app(1'798'757'999'000);
  app.start();
  app.store.setViewDate(1'798'757'999'000 + 400LL * 24 * 3600 * 1000);  // early 2028
  app.tap("⚙");
  app.tap("User guide");
  EXPECT_TRUE(app.shows("Major feasts (2026, auto-calculated)"));
  app.page.frames(2 * testing::SECOND_MS);
  EXPECT_TRUE(app.shows("Major feasts (2027, auto-calculated)"));
  EXPECT_TRUE(app.shows("Easter 3/28"));
}

TEST(GuideScreen, ShowsTheFourHoursOfPrayerAndKeepsTheirLatinNamesInEveryLanguage) {
  AppHarness app;
  app.start();
  app.tap("⚙");
  app.tap("User guide");
  for (const char* line : {"Morning Prayer 06:00", "Midday Prayer 12:00", "Evening Prayer 18:00",
                           "Night Prayer 21:00", "Lauds", "Sext", "Vespers", "Compline",
                           "January 6 (fixed)"}) {
    EXPECT_NE(app.page.dom.textContent().find(line), std::string::npos) << line;
  }
  // An English feast name is not said again under itself.
  EXPECT_EQ(app.page.dom.textContent().find("Epiphany · "), std::string::npos);
  app.language.setLang("de");
  app.page.frame();
  EXPECT_TRUE(app.shows("Anleitung"));
  EXPECT_FALSE(app.shows("Reading the dial"));
  for (const char* kept : {"Lauds", "Sext", "Vespers", "Compline"}) {
    EXPECT_TRUE(app.shows(kept)) << kept;
  }
}

}  // namespace
}  // namespace velmora
