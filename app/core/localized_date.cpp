#include "app/core/localized_date.h"

namespace velmora {

std::string localizedDate(CivilDay day, const Translator& t) {
  return t.translate("date.ymd", {{"y", day.year}, {"m", day.month + 1}, {"d", day.day}});
}

std::string localizedDayAndMonth(CivilDay day, const Translator& t) {
  return t.translate("date.md", {{"m", day.month + 1}, {"d", day.day}});
}

std::string localizedWeekday(CivilDay day, const Translator& t) {
  return std::string(t.translate("weekday.full", returnObjects)[weekdayOf(day)].text());
}

std::string localizedFullDate(CivilDay day, const Translator& t) {
  const std::string weekday = localizedWeekday(day, t);
  const std::string month(
      t.translate("month.full", returnObjects)[static_cast<std::size_t>(day.month)].text());
  return t.translate("date.full",
                     {{"weekday", weekday}, {"month", month}, {"d", day.day}, {"y", day.year}});
}

}  // namespace velmora
