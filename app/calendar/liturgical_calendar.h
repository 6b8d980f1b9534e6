#pragma once
// The church year: Easter Sunday of any Gregorian year, the eight major feasts, the next
// feast after a day. Pure functions of civil days; callers turn instants into days with
// localDay (app/core/local_time.h). Texts are catalogue entries fest.<key>.name/rule/desc.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/core/civil_day.h"

namespace velmora {

// One feast in one year.
struct Festival {
  std::string_view key;    // fest.<key> in the catalogue
  std::string_view en;     // English name, shown as a secondary label in every language
  std::string_view color;  // palette token: "gold", "violet", "green" or "red"
  std::string_view glyph;  // Glyph kind drawn for the feast in lists
  CivilDay date;

  friend constexpr bool operator==(const Festival&, const Festival&) = default;
};

// Western Easter Sunday (anonymous Gregorian algorithm); exact for 1583 … 9999.
CivilDay easterSunday(int year);

// The eight feasts of a year in date order: Epiphany, Ash Wednesday, Palm Sunday, Good
// Friday, Easter, Ascension, Pentecost, Christmas.
std::array<Festival, 8> festivalsOfYear(int year);

// The feasts of a year that fall in `month` (0-based), in date order; may be empty.
std::vector<Festival> festivalsOfMonth(int year, int month);

// The first feast on or after `day` (the feast itself on a feast day; after Christmas,
// next year's Epiphany).
Festival nextFestival(CivilDay day);

// Whole days from `from` to `to`, negative when `to` is earlier.
int64_t daysUntil(CivilDay from, CivilDay to);

}  // namespace velmora
