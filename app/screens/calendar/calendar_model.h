#pragma once
// The calendar sheet's arithmetic, apart from its views: the month grid, the months before
// and after, the marks under a day, the editor's steppers, and the texts of a reminder row.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar/liturgical_calendar.h"
#include "app/calendar/reminder.h"
#include "app/core/civil_day.h"
#include "app/core/date_text.h"
#include "app/core/local_time.h"
#include "app/core/translate.h"

namespace velmora {

// The grid of a month whose weeks start on `firstWeekday` (0 = Sunday … 6): one 0 for each
// weekday before the 1st, then the days 1 … last; nothing after the last day.
std::vector<int> monthCells(int year, int month, int firstWeekday = 0);

// The first day of the month `months` after the month of `day` (negative: before), across
// year ends.
CivilDay addMonths(CivilDay day, int months);

// Where a key moves the keyboard's day in the month grid: the arrows by a day or a week,
// Page Up and Page Down to the same day of the month before or after (the last day where the
// month is shorter); nothing for any other key.
std::optional<CivilDay> keyboardStep(CivilDay day, std::string_view key);

// The marks under a day of the grid: the colour token of the first feast on it, and
// whether a reminder is dated on it.
struct DayMarks {
  std::optional<std::string_view> feastColour;
  bool reminder = false;
  friend bool operator==(const DayMarks&, const DayMarks&) = default;
};
DayMarks dayMarks(CivilDay day, const std::vector<Festival>& monthFeasts,
                  const std::vector<Reminder>& reminders);

// What assistive tools call a day of the grid: the weekday and the date written out, then
// "today", the first feast on it and the number of its reminders, where there are any
// ("Thursday, March 5, 2026, today, 2 reminders").
std::string dayName(CivilDay day, CivilDay today, const std::vector<Festival>& monthFeasts,
                    const std::vector<Reminder>& reminders, const Translator& t);

// The editor's steppers: the hour by one within 0 … 23, the minute by five within 0 … 55;
// the minute never carries into the hour.
enum class Step : std::uint8_t { down, up };
int stepHour(int hour, Step step);
int stepMinute(int minute, Step step);

// A number of the clock typed digit by digit: a first digit stands alone and waits for a
// second, which joins it while the two stay within `highest` (1 then 7 gives 17); a digit
// that cannot join starts the number anew (hours: 3 then 5 gives 05).
struct TypedNumber {
  int value = 0;
  bool awaitsSecond = false;
  friend bool operator==(const TypedNumber&, const TypedNumber&) = default;
};
TypedNumber typeDigit(TypedNumber typed, int digit, int highest);

// The time the editor opens a reminder at: its own, or 09:00 when it has none.
ClockTime editorTime(const Reminder& reminder);

// The time the editor opens a new reminder of `day` at: on the day of `now` the next full
// hour (23:59 within the day's last hour, which has none after it), on any other day 09:00.
ClockTime newReminderTime(CivilDay day, const LocalDateTime& now);

// A title as saved: without the white space around it (Unicode spaces included).
std::string trimmedTitle(std::string_view title);

// The line under a reminder's title: its time ("--" without one), then its repeat unless it
// repeats never, then a bell when it notifies.
std::string reminderDetails(const Reminder& reminder, const Translator& t);

}  // namespace velmora
