#include "app/screens/calendar/calendar_model.h"

#include <algorithm>

#include <array>

#include "app/core/localized_date.h"

namespace velmora {
namespace {

constexpr int HOURS = 24;
constexpr int MINUTES = 60;
constexpr int MINUTE_STEP = 5;
constexpr ClockTime NEW_REMINDER_TIME = {9, 0};

// White space a title may be wrapped in: ASCII, then the Unicode spaces in UTF-8.
constexpr std::array<std::string_view, 25> WHITE_SPACE = {
    " ",      "\t",     "\n",     "\r",     "\v",     "\f",     "\u00A0", "\u1680", "\u2000",
    "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
    "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};

enum class End : std::uint8_t { front, back };

// The length of the white space at that end of `text`, or 0.
std::size_t spaceAt(std::string_view text, End end) {
  for (const std::string_view space : WHITE_SPACE) {
    if (end == End::front ? text.starts_with(space) : text.ends_with(space)) return space.size();
  }
  return 0;
}

}  // namespace

std::vector<int> monthCells(int year, int month, int firstWeekday) {
  const int blanks = (weekdayOf({year, month, 1}) - firstWeekday % 7 + 7) % 7;
  std::vector<int> cells(static_cast<std::size_t>(blanks), 0);
  for (int day = 1; day <= daysInMonth(year, month); ++day) cells.push_back(day);
  return cells;
}

CivilDay addMonths(CivilDay day, int months) {
  const int index = day.year * 12 + day.month + months;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  return {year, index - year * 12, 1};
}

std::optional<CivilDay> keyboardStep(CivilDay day, std::string_view key) {
  const auto byDays = [day](int days) { return civilFromDays(daysFromCivil(day) + days); };
  const auto byMonths = [day](int months) {
    CivilDay moved = addMonths(day, months);
    moved.day = std::min(day.day, daysInMonth(moved.year, moved.month));
    return moved;
  };
  if (key == "ArrowLeft") return byDays(-1);
  if (key == "ArrowRight") return byDays(1);
  if (key == "ArrowUp") return byDays(-7);
  if (key == "ArrowDown") return byDays(7);
  if (key == "PageUp") return byMonths(-1);
  if (key == "PageDown") return byMonths(1);
  return std::nullopt;
}

DayMarks dayMarks(CivilDay day, const std::vector<Festival>& monthFeasts,
                  const std::vector<Reminder>& reminders) {
  DayMarks marks;
  for (const Festival& feast : monthFeasts) {
    if (feast.date == day) {
      marks.feastColour = feast.color;
      break;
    }
  }
  const std::string date = formatIsoDate(day);
  for (const Reminder& reminder : reminders) {
    if (reminder.date == date) marks.reminder = true;
  }
  return marks;
}

std::string dayName(CivilDay day, CivilDay today, const std::vector<Festival>& monthFeasts,
                    const std::vector<Reminder>& reminders, const Translator& t) {
  const std::string separator = t.translate("a11y.separator");
  std::string name = localizedFullDate(day, t);
  if (day == today) name += separator + t.translate("a11y.today");
  for (const Festival& feast : monthFeasts) {
    if (feast.date != day) continue;
    name += separator + t.translate("fest." + std::string(feast.key) + ".name");
    break;
  }
  const std::string date = formatIsoDate(day);
  const auto dated = std::count_if(
      reminders.begin(), reminders.end(),
      [&date](const Reminder& reminder) { return reminder.date == date; });
  if (dated > 0) name += separator + t.translateCount("a11y.reminders", dated);
  return name;
}

int stepHour(int hour, Step step) { return (hour + (step == Step::up ? 1 : HOURS - 1)) % HOURS; }

int stepMinute(int minute, Step step) {
  return (minute + (step == Step::up ? MINUTE_STEP : MINUTES - MINUTE_STEP)) % MINUTES;
}

TypedNumber typeDigit(TypedNumber typed, int digit, int highest) {
  const int joined = typed.value * 10 + digit;
  if (typed.awaitsSecond && joined <= highest) return {joined, false};
  return {digit, true};
}

ClockTime editorTime(const Reminder& reminder) {
  return parseClockTime(reminder.time).value_or(NEW_REMINDER_TIME);
}

ClockTime newReminderTime(CivilDay day, const LocalDateTime& now) {
  if (day != now.day) return NEW_REMINDER_TIME;
  return now.hour + 1 < HOURS ? ClockTime{now.hour + 1, 0} : ClockTime{HOURS - 1, MINUTES - 1};
}

std::string trimmedTitle(std::string_view title) {
  while (const std::size_t space = spaceAt(title, End::front)) title.remove_prefix(space);
  while (const std::size_t space = spaceAt(title, End::back)) title.remove_suffix(space);
  return std::string(title);
}

std::string reminderDetails(const Reminder& reminder, const Translator& t) {
  std::string details = reminder.time.empty() ? "--" : reminder.time;
  if (repeats(reminder.repeat)) details += " · " + t.translate("repeat." + reminder.repeat);
  if (reminder.notify) details += " · 🔔";
  return details;
}

}  // namespace velmora
