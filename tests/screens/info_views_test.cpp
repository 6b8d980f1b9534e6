// The information sheet's views as a user reads them: the month's progress at its ends, a
// feast seen from a previewed year, a month without feasts, and the today summary on a
// feast day and the day after it.
#include "app/screens/info/info_views.h"

#include <gtest/gtest.h>

#include <string>

#include "app/core/palette.h"
#include "app/screens/info/today_info.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

TEST(MonthProgressTest, CountsTheDayItself) {
  const std::pair<CivilDay, MonthProgress> cases[] = {
      {{2026, 0, 31}, {31, 31, 100}},  // 31 January: the whole month
      {{2026, 1, 1}, {28, 1, 4}},      // 1 February: 1 of 28, rounded
      {{2024, 1, 29}, {29, 29, 100}},  // a leap day
      {{2026, 3, 15}, {30, 15, 50}},
  };
  for (const auto& [day, progress] : cases) {
    EXPECT_EQ(monthProgress(day), progress) << day.year << "-" << day.month << "-" << day.day;
  }
}

class InfoViewsTest : public ::testing::Test {
 protected:
  std::string shown(View view) {
    app.page.mount(std::move(view));
    return app.page.dom.textContent();
  }
  std::string today(CivilDay day, Center center = Center::digitalCross) {
    return shown(todayInfoView({&app.app, TodayInfo{day, center}}));
  }

  AppHarness app;
  Translator t = makeTranslator("en");
  InfoLook look{paletteFor("volcanic"), t};
};

TEST_F(InfoViewsTest, FeastIsDatedInTheViewedYear) {
  // Viewing April 2027, Easter is that year's: 28 March 2027.
  EXPECT_NE(shown(feastInfoView(FeastInfo{"easter", {2027, 3, 10}}, look)).find("3/28/2027 · "),
            std::string::npos);
  EXPECT_NE(shown(feastInfoView(FeastInfo{"easter", {2026, 3, 10}}, look)).find("4/5/2026 · "),
            std::string::npos);
  EXPECT_EQ(shown(feastInfoView(FeastInfo{"nonsense", {2026, 3, 10}}, look)), "");
}

// 5 April is 4/5 to an American reader and 5.4. to a German one, never "4/5" in German.
TEST_F(InfoViewsTest, FeastDatesAreInTheReadersOrder) {
  const Translator german = makeTranslator("de");
  const InfoLook germanLook{paletteFor("volcanic"), german};
  EXPECT_NE(shown(feastInfoView(FeastInfo{"easter", {2026, 3, 10}}, germanLook)).find("5.4.2026 · "),
            std::string::npos);
  const std::string april = shown(daysInfoView(DaysInfo{{2026, 3, 15}}, germanLook));
  EXPECT_NE(april.find("Karfreitag 3.4."), std::string::npos) << april;
  EXPECT_NE(april.find("Ostern 5.4."), std::string::npos) << april;
}

// An English label is shown beside a title or a name only where it says something else.
TEST_F(InfoViewsTest, NoWordIsSaidTwice) {
  const std::string seasons = shown(seasonInfoView(SeasonInfo{"", {2026, 2, 5}}, look));
  EXPECT_TRUE(seasons.starts_with("Seasons")) << seasons;
  EXPECT_EQ(seasons.find("SEASONS"), std::string::npos) << seasons;
  EXPECT_EQ(seasons.find("Winter Winter"), std::string::npos) << seasons;
  EXPECT_NE(seasons.find("Winter"), std::string::npos) << seasons;
  const std::string epiphany = shown(feastInfoView(FeastInfo{"epiphany", {2026, 0, 6}}, look));
  EXPECT_EQ(epiphany.find("EPIPHANY"), std::string::npos) << epiphany;
  const Translator german = makeTranslator("de");
  const InfoLook germanLook{paletteFor("volcanic"), german};
  const std::string jahreszeiten = shown(seasonInfoView(SeasonInfo{"", {2026, 2, 5}}, germanLook));
  EXPECT_TRUE(jahreszeiten.starts_with("JahreszeitenSEASONS")) << jahreszeiten;
  EXPECT_NE(jahreszeiten.find("Frühling Spring"), std::string::npos) << jahreszeiten;
}

// The month is named as the reader writes it, and the marks are spoken of, not their
// colour, which the theme may not show.
TEST_F(InfoViewsTest, MonthProgressNamesTheMonthAndNoColour) {
  const std::string march = shown(monthInfoView(MonthInfo{{2026, 2, 5}}, look));
  EXPECT_NE(march.find("March 2026 has 31 days, now at day 5"), std::string::npos) << march;
  const Translator german = makeTranslator("de");
  const InfoLook germanLook{paletteFor("volcanic"), german};
  const std::string maerz = shown(monthInfoView(MonthInfo{{2026, 2, 5}}, germanLook));
  EXPECT_NE(maerz.find("März 2026 hat 31 Tage"), std::string::npos) << maerz;
  for (const std::string& text :
       {march, shown(daysInfoView(DaysInfo{{2026, 2, 5}}, look)), shown(weekInfoView(look)),
        shown(prayerInfoView(look))}) {
    EXPECT_EQ(text.find("gold"), std::string::npos) << text;
  }
}

TEST_F(InfoViewsTest, MonthWithoutFeastsSaysSo) {
  const std::string august = shown(daysInfoView(DaysInfo{{2026, 7, 15}}, look));
  EXPECT_NE(august.find("No major feasts marked this month."), std::string::npos);
  const std::string december = shown(daysInfoView(DaysInfo{{2026, 11, 15}}, look));
  EXPECT_EQ(december.find("No major feasts"), std::string::npos);
  EXPECT_NE(december.find("Christmas 12/25"), std::string::npos);
}

TEST_F(InfoViewsTest, TodaySummaryNamesTheFeastOfTheDayOrTheNextOne) {
  const std::string christmas = today({2026, 11, 25});
  EXPECT_TRUE(christmas.ends_with("Today isChristmas 12/25")) << christmas;  // no count of days

  const std::string dayAfter = today({2026, 11, 26});
  EXPECT_NE(dayAfter.find("Next feastEpiphany 1/6in 11 days"), std::string::npos) << dayAfter;
  const std::string dayBefore = today({2026, 11, 24});
  EXPECT_TRUE(dayBefore.ends_with("Christmas 12/25in 1 day")) << dayBefore;
}

// The count of days takes the language's singular, and its own word order.
TEST_F(InfoViewsTest, TodaySummaryCountsDaysInTheLanguagesWords) {
  const std::pair<const char*, const char*> endings[] = {
      {"de", "Weihnachten 25.12.in 1 Tag"},
      {"fr", "dans 1 jour"},
      {"ja", "あと1日"},
  };
  for (const auto& [code, ending] : endings) {
    app.language.setLang(code);
    const std::string dayBefore = today({2026, 11, 24});
    EXPECT_TRUE(dayBefore.ends_with(ending)) << code << ": " << dayBefore;
  }
}

TEST_F(InfoViewsTest, TodaySummaryShowsTheTimeWhereTheFaceDoesNot) {
  // 2026-03-05 10:00:00 in the harness's zone.
  EXPECT_TRUE(today({2026, 2, 5}, Center::cross).starts_with("10:00:003/5/2026"));
  app.page.frames(1000);
  EXPECT_TRUE(app.page.dom.textContent().starts_with("10:00:013/5/2026"));
  EXPECT_TRUE(today({2026, 2, 5}, Center::digitalCross).starts_with("3/5/2026"));  // on the dial
  EXPECT_TRUE(today({2026, 2, 6}, Center::cross).starts_with("3/6/2026"));  // another day
}

}  // namespace
}  // namespace velmora
