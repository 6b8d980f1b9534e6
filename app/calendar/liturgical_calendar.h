#pragma once
// The church year's feasts: Easter Sunday of any Gregorian year, Pascha by the Julian
// reckoning, the eight major feasts of a year in each church calendar, the next feast
// after a day. Pure functions of civil days; callers turn instants into days with
// localDay (app/core/local_time.h). Texts are catalogue entries fest.<key>.name/rule/desc.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/calendar/church_calendar.h"
#include "app/core/civil_day.h"

namespace velmora {

// The colours the churches vest in, as the church year names them; texts
// liturgicalColor.<key>.
enum class LiturgicalColor : uint8_t { violet, rose, white, green, red };

std::string_view liturgicalColorKey(LiturgicalColor color);
// The palette token that shows the colour on the dial and in the sheets (white as gold).
std::string_view liturgicalColorToken(LiturgicalColor color);

// One feast in one year.
struct Festival {
  std::string_view key;    // fest.<key> in the catalogue
  std::string_view en;     // English name, shown as a secondary label in every language
  std::string_view color;  // palette token of its marks: "gold", "violet", "green" or "red"
  std::string_view glyph;  // Glyph kind drawn for the feast in lists
  CivilDay date;
  LiturgicalColor liturgicalColor = LiturgicalColor::white;  // of the feast's day

  friend constexpr bool operator==(const Festival&, const Festival&) = default;
};

// Western Easter Sunday (anonymous Gregorian algorithm); exact for 1583 … 9999.
CivilDay easterSunday(int year);

// Pascha of the Eastern churches: the Julian computus, given as its civil (Gregorian)
// date; exact for 1583 … 9999.
CivilDay paschaSunday(int year);

// The Sunday from which the calendar counts its moveable feasts: Easter or Pascha.
CivilDay easterOf(int year, ChurchCalendar calendar);

// The eight feasts whose civil date falls in `year`, in date order. Western: Epiphany, Ash
// Wednesday, Palm Sunday, Good Friday, Easter, Ascension, Pentecost, Christmas. Eastern:
// Theophany, Clean Monday, Palm Sunday, Great and Holy Friday, Pascha, Ascension,
// Pentecost, Nativity; in the old calendar the Nativity kept in a year falls in January,
// before Theophany.
std::array<Festival, 8> festivalsOfYear(int year,
                                        ChurchCalendar calendar = ChurchCalendar::western);

// The feasts of a year that fall in `month` (0-based), in date order; may be empty.
std::vector<Festival> festivalsOfMonth(int year, int month,
                                       ChurchCalendar calendar = ChurchCalendar::western);

// The first feast on or after `day` (the feast itself on a feast day; after the year's
// last feast, next year's first).
Festival nextFestival(CivilDay day, ChurchCalendar calendar = ChurchCalendar::western);

// The civil day on which `calendar` keeps the fixed date `date`: the Gregorian date itself,
// or in the old calendar the Julian date (25 December 2026 of the Julian calendar is
// 7 January 2027).
CivilDay civilDayOfFixedDate(CivilDay date, ChurchCalendar calendar);

// Whole days from `from` to `to`, negative when `to` is earlier.
int64_t daysUntil(CivilDay from, CivilDay to);

}  // namespace velmora
