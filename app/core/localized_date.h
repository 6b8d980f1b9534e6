#pragma once
// Days as a language writes them, from the date formats of its table: "4/5/2026", "4/5" and
// "April 2026" in English, "5.4.2026", "5.4." and "April 2026" in German, "2026年4月5日" in
// Chinese; the weekday's name, the day written out with it ("Sunday, April 5, 2026"), and
// the day its weeks start on.
#include <string>

#include "app/core/civil_day.h"
#include "app/core/translate.h"

namespace velmora {

// The day with its year (date.ymd).
std::string localizedDate(CivilDay day, const Translator& t);
// The day and month without the year (date.md).
std::string localizedDayAndMonth(CivilDay day, const Translator& t);
// The month's name with the year, as a month's title (date.ym).
std::string localizedMonthAndYear(CivilDay day, const Translator& t);
// The weekday's full name (weekday.full).
std::string localizedWeekday(CivilDay day, const Translator& t);
// The day written out with its weekday and month names (date.full).
std::string localizedFullDate(CivilDay day, const Translator& t);
// The day a week starts on in the language's calendars (weekday.first), 0 = Sunday … 6;
// Sunday when the table does not say.
int firstWeekday(const Translator& t);

}  // namespace velmora
