#include "app/core/localized_date.h"

#include <array>
#include <string_view>

namespace velmora {
namespace {

constexpr std::array<std::string_view, 7> WEEKDAY_KEYS = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

std::string monthName(CivilDay day, const Translator& t) {
  return std::string(
      t.translate("month.full", returnObjects)[static_cast<std::size_t>(day.month)].text());
}

}  // namespace

std::string localizedDate(CivilDay day, const Translator& t) {
  return t.translate("date.ymd", {{"y", day.year}, {"m", day.month + 1}, {"d", day.day}});
}

std::string localizedDayAndMonth(CivilDay day, const Translator& t) {
  return t.translate("date.md", {{"m", day.month + 1}, {"d", day.day}});
}

std::string localizedMonthAndYear(CivilDay day, const Translator& t) {
  return t.translate("date.ym", {{"month", monthName(day, t)}, {"y", day.year}});
}

std::string localizedWeekday(CivilDay day, const Translator& t) {
  return std::string(t.translate("weekday.full", returnObjects)[weekdayOf(day)].text());
}

std::string localizedFullDate(CivilDay day, const Translator& t) {
  const std::string weekday = localizedWeekday(day, t);
  return t.translate("date.full", {{"weekday", weekday},
                                   {"month", monthName(day, t)},
                                   {"d", day.day},
                                   {"y", day.year}});
}

int firstWeekday(const Translator& t) {
  const std::string_view first = t.translate("weekday.first", returnObjects).text();
  for (std::size_t weekday = 0; weekday < WEEKDAY_KEYS.size(); ++weekday) {
    if (WEEKDAY_KEYS[weekday] == first) return static_cast<int>(weekday);
  }
  return 0;
}

}  // namespace velmora
