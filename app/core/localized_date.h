#pragma once
// Days as a language writes them, from the date formats of its table: "4/5/2026" and "4/5"
// in English, "5.4.2026" and "5.4." in German, "2026 年 4 月 5 日" in Chinese; the weekday's
// name, and the day written out with it ("Sunday, April 5, 2026").
#include <string>

#include "app/core/civil_day.h"
#include "app/core/translate.h"

namespace velmora {

// The day with its year (date.ymd).
std::string localizedDate(CivilDay day, const Translator& t);
// The day and month without the year (date.md).
std::string localizedDayAndMonth(CivilDay day, const Translator& t);
// The weekday's full name (weekday.full).
std::string localizedWeekday(CivilDay day, const Translator& t);
// The day written out with its weekday and month names (date.full).
std::string localizedFullDate(CivilDay day, const Translator& t);

}  // namespace velmora
