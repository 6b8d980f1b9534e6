// The calendar sheet's arithmetic: month grids across the whole calendar range, months across
// year ends, the steppers' wrap-arounds, digits typed into them, the time a new reminder
// opens at, titles as saved and the line under a reminder.
#include "app/screens/calendar/calendar_model.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "app/calendar/verse.h"
#include "app/core/localized_date.h"
#include "app/core/translate.h"

namespace velmora {
namespace {

std::vector<int> days(int last) {
  std::vector<int> all(static_cast<std::size_t>(last));
  std::iota(all.begin(), all.end(), 1);
  return all;
}
std::vector<int> blanksThenDays(int blanks, int last) {
  std::vector<int> cells(static_cast<std::size_t>(blanks), 0);
  const std::vector<int> numbered = days(last);
  cells.insert(cells.end(), numbered.begin(), numbered.end());
  return cells;
}

TEST(MonthCellsTest, StartOnTheFirstsWeekdayAndEndOnTheLastDay) {
  struct Case {
    int year, month, blanks, last;
  };
  const Case cases[] = {
      // (months count from 0)
      {2026, 1, 0, 28},   // February 2026 begins on a Sunday: no blanks, four full weeks
      {2026, 2, 0, 31},   // so does March 2026
      {2024, 1, 4, 29},   // a leap February, from a Thursday
      {2026, 11, 2, 31},  // a Tuesday
      {1583, 0, 6, 31},   // the first month of the range, a Saturday
      {1900, 1, 4, 28},   // not a leap year
      {2000, 1, 2, 29},   // a leap year
      {9999, 11, 3, 31},  // the last month of the range, a Wednesday
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monthCells(c.year, c.month), blanksThenDays(c.blanks, c.last))
        << c.year << "-" << c.month;
  }
}

// A week that starts on Monday puts the Sunday 1st last in its row.
TEST(MonthCellsTest, WeeksFromMondayShiftTheBlanks) {
  EXPECT_EQ(monthCells(2026, 2, 1), blanksThenDays(6, 31));  // March 2026 begins on a Sunday
  EXPECT_EQ(monthCells(2024, 1, 1), blanksThenDays(3, 29));  // a Thursday
  EXPECT_EQ(monthCells(2026, 5, 1), blanksThenDays(0, 30));  // June 2026 begins on a Monday
}

// Each language's week and dates, as its readers write them: the day its calendar's
// weeks start on, the dates with and without the year, the month's title and a shared
// verse, on Thursday 5 March 2026.
TEST(LanguageCalendarTest, WeekStartAndDatePatterns) {
  struct Case {
    const char* language;
    int firstWeekday;
    const char* date;
    const char* dayAndMonth;
    const char* monthTitle;
    const char* shared;
  };
  const Case cases[] = {
      {"en", 0, "3/5/2026", "3/5", "March 2026", "Amen — Rev 22:21"},
      {"de", 1, "5.3.2026", "5.3.", "März 2026", "Amen – Rev 22:21"},
      {"fr", 1, "5/3/2026", "5/3", "mars 2026", "Amen — Rev 22:21"},
      {"es", 1, "5/3/2026", "5/3", "marzo de 2026", "Amen — Rev 22:21"},
      {"pt-BR", 0, "5/3/2026", "5/3", "março de 2026", "Amen — Rev 22:21"},
      {"ja", 0, "2026年3月5日", "3月5日", "2026年3月", "Amen――Rev 22:21"},
      {"ko", 0, "2026년 3월 5일", "3월 5일", "2026년 3월", "Amen — Rev 22:21"},
      {"zh-CN", 1, "2026年3月5日", "3月5日", "2026年3月", "Amen——Rev 22:21"},
      {"zh-TW", 0, "2026年3月5日", "3月5日", "2026年3月", "Amen——Rev 22:21"},
  };
  const CivilDay thursday{2026, 2, 5};
  for (const Case& c : cases) {
    const Translator t = makeTranslator(c.language);
    EXPECT_EQ(t.language(), c.language);
    EXPECT_EQ(firstWeekday(t), c.firstWeekday) << c.language;
    EXPECT_EQ(localizedDate(thursday, t), c.date) << c.language;
    EXPECT_EQ(localizedDayAndMonth(thursday, t), c.dayAndMonth) << c.language;
    EXPECT_EQ(localizedMonthAndYear(thursday, t), c.monthTitle) << c.language;
    EXPECT_EQ(verseShareText({"Amen", "Rev 22:21"}, t), c.shared) << c.language;
    // The weekday row's names tell every day apart.
    const TranslatedValue names = t.translate("weekday.short", returnObjects);
    ASSERT_EQ(names.size(), 7u) << c.language;
    for (std::size_t first = 0; first < 7; ++first) {
      for (std::size_t second = first + 1; second < 7; ++second) {
        EXPECT_NE(names[first].text(), names[second].text()) << c.language << " " << first;
      }
    }
  }
}

// A day of the grid as assistive tools name it: the date written out, then what marks it.
TEST(DayNameTest, WeekdayDateTodayFeastAndReminders) {
  const std::vector<Festival> february = festivalsOfMonth(2026, 1, ChurchCalendar::western);
  Reminder first;
  first.date = "2026-02-18";
  Reminder second = first;
  Reminder elsewhere;
  elsewhere.date = "2026-02-19";
  const std::vector<Reminder> reminders = {first, second, elsewhere};
  const CivilDay ashWednesday{2026, 1, 18};
  const CivilDay plain{2026, 1, 20};
  const Translator english = makeTranslator("en");
  const Translator german = makeTranslator("de");
  EXPECT_EQ(dayName(ashWednesday, ashWednesday, february, reminders, english),
            "Wednesday, February 18, 2026, today, Ash Wednesday, 2 reminders");
  EXPECT_EQ(dayName({2026, 1, 19}, ashWednesday, february, reminders, english),
            "Thursday, February 19, 2026, 1 reminder");
  EXPECT_EQ(dayName(plain, ashWednesday, february, reminders, english),
            "Friday, February 20, 2026");
  EXPECT_EQ(dayName(ashWednesday, plain, february, reminders, german),
            "Mittwoch, 18. Februar 2026, Aschermittwoch, 2 Erinnerungen");
}

TEST(AddMonthsTest, CrossesYearEndsBothWays) {
  EXPECT_EQ(addMonths({2026, 11, 15}, 1), (CivilDay{2027, 0, 1}));
  EXPECT_EQ(addMonths({2026, 0, 31}, -1), (CivilDay{2025, 11, 1}));
  EXPECT_EQ(addMonths({2026, 2, 5}, 0), (CivilDay{2026, 2, 1}));
  EXPECT_EQ(addMonths({2026, 2, 5}, -27), (CivilDay{2023, 11, 1}));
  EXPECT_EQ(addMonths({9999, 10, 30}, 1), (CivilDay{9999, 11, 1}));
  EXPECT_EQ(addMonths({1583, 1, 1}, -1), (CivilDay{1583, 0, 1}));
}

TEST(KeyboardStepTest, ArrowsByDayAndWeekPagesByMonth) {
  struct Case {
    CivilDay from;
    const char* key;
    std::optional<CivilDay> to;
  };
  const Case cases[] = {
      {{2026, 2, 5}, "ArrowRight", CivilDay{2026, 2, 6}},
      {{2026, 2, 1}, "ArrowLeft", CivilDay{2026, 1, 28}},    // into February
      {{2026, 11, 29}, "ArrowDown", CivilDay{2027, 0, 5}},   // into the next year
      {{2026, 2, 5}, "ArrowUp", CivilDay{2026, 1, 26}},
      {{2026, 0, 31}, "PageDown", CivilDay{2026, 1, 28}},    // the last day of a shorter month
      {{2024, 2, 31}, "PageUp", CivilDay{2024, 1, 29}},      // a leap year's February
      {{2026, 0, 15}, "PageUp", CivilDay{2025, 11, 15}},
      {{2026, 2, 5}, "Enter", std::nullopt},
      {{2026, 2, 5}, "a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(keyboardStep(c.from, c.key), c.to) << c.key;
}

TEST(StepperTest, WrapsWithoutCarrying) {
  EXPECT_EQ(stepHour(23, Step::up), 0);
  EXPECT_EQ(stepHour(0, Step::down), 23);
  EXPECT_EQ(stepHour(9, Step::up), 10);
  EXPECT_EQ(stepMinute(55, Step::up), 0);
  EXPECT_EQ(stepMinute(0, Step::down), 55);
  EXPECT_EQ(stepMinute(30, Step::down), 25);
  // A stored minute off the five-minute grid moves by five from where it is.
  EXPECT_EQ(stepMinute(58, Step::up), 3);
  EXPECT_EQ(stepMinute(3, Step::down), 58);
}

// Digits typed one after another into the hour (highest 23) or the minute (highest 59).
TEST(TypeDigitTest, ASecondDigitJoinsTheFirstWhileTheNumberFits) {
  struct Case {
    TypedNumber before;
    int digit;
    int highest;
    TypedNumber after;
  };
  const Case cases[] = {
      {{9, false}, 1, 23, {1, true}},   // the first digit replaces the value shown
      {{1, true}, 7, 23, {17, false}},  // the second joins it
      {{2, true}, 3, 23, {23, false}},  // the highest fits
      {{2, true}, 4, 23, {4, true}},    // 24 does not: the digit starts anew
      {{3, true}, 5, 23, {5, true}},
      {{0, true}, 0, 23, {0, false}},   // 0 then 0: midnight
      {{17, false}, 5, 23, {5, true}},  // after two digits the next starts anew
      {{5, true}, 9, 59, {59, false}},
      {{6, true}, 0, 59, {0, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(typeDigit(c.before, c.digit, c.highest), c.after)
        << c.before.value << " then " << c.digit;
  }
}

TEST(NewReminderTimeTest, TodayStartsAtTheNextFullHourOtherDaysAtNine) {
  const CivilDay today{2026, 2, 5};
  const auto at = [today](int hour, int minute) {
    return LocalDateTime{.day = today, .hour = hour, .minute = minute};
  };
  EXPECT_EQ(newReminderTime(today, at(10, 0)), (ClockTime{11, 0}));
  EXPECT_EQ(newReminderTime(today, at(7, 20)), (ClockTime{8, 0}));
  EXPECT_EQ(newReminderTime(today, at(0, 0)), (ClockTime{1, 0}));
  EXPECT_EQ(newReminderTime(today, at(22, 59)), (ClockTime{23, 0}));
  EXPECT_EQ(newReminderTime(today, at(23, 10)), (ClockTime{23, 59}));  // no full hour left
  EXPECT_EQ(newReminderTime({2026, 2, 6}, at(23, 10)), (ClockTime{9, 0}));
  EXPECT_EQ(newReminderTime({2026, 2, 4}, at(10, 0)), (ClockTime{9, 0}));
}

TEST(EditorTimeTest, OpensAtTheReminderTimeOrNine) {
  Reminder reminder;
  reminder.time = "18:45";
  EXPECT_EQ(editorTime(reminder), (ClockTime{18, 45}));
  for (const char* unreadable : {"", "7", "25:00", "ab:cd"}) {
    reminder.time = unreadable;
    EXPECT_EQ(editorTime(reminder), (ClockTime{9, 0})) << unreadable;
  }
}

TEST(TrimmedTitleTest, DropsSurroundingSpaceOnly) {
  const std::string longTitle(10'000, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"  Pray for family \n", "Pray for family"},
      {"\u3000祈祷\u3000", "祈祷"},
      {"\u00A0\u2003 🙏 \u202F", "🙏"},
      {"   ", ""},
      {"", ""},
      {"שלום עולם", "שלום עולם"},
      {"a  b", "a  b"},
      {longTitle, longTitle},
  };
  for (const auto& [given, saved] : cases) EXPECT_EQ(trimmedTitle(given), saved) << given;
}

TEST(ReminderDetailsTest, TimeRepeatAndBell) {
  const Translator t = makeTranslator("en");
  const auto details = [&](std::string time, std::string repeat, bool notify) {
    Reminder reminder;
    reminder.time = std::move(time);
    reminder.repeat = std::move(repeat);
    reminder.notify = notify;
    return reminderDetails(reminder, t);
  };
  EXPECT_EQ(details("07:30", "none", false), "07:30");
  EXPECT_EQ(details("07:30", "weekly", true), "07:30 · Weekly · 🔔");
  EXPECT_EQ(details("", "fortnightly", false), "--");  // unreadable record: no time, no repeat
  EXPECT_EQ(details("", "yearly", true), "-- · Yearly · 🔔");
}

TEST(DayMarksTest, FirstFeastColourAndAnyReminder) {
  const std::vector<Festival> feasts = {{"a", "A", "gold", "cross", {2026, 3, 5}},
                                        {"b", "B", "red", "dove", {2026, 3, 5}},
                                        {"c", "C", "violet", "ash", {2026, 3, 9}}};
  Reminder dated;
  dated.date = "2026-04-09";
  EXPECT_EQ(dayMarks({2026, 3, 5}, feasts, {dated}), (DayMarks{"gold", false}));
  EXPECT_EQ(dayMarks({2026, 3, 9}, feasts, {dated}), (DayMarks{"violet", true}));
  EXPECT_EQ(dayMarks({2026, 3, 10}, feasts, {dated}), (DayMarks{}));
}

}  // namespace
}  // namespace velmora
