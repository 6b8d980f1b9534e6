#pragma once
// The natural year as the dial rings print it: the four seasons by month, the weekday
// labels and the month labels (English in every language).
#include <array>
#include <cstddef>
#include <string_view>

#include "app/calendar/hemisphere.h"

namespace velmora {

// A season by whole months (meteorological; the months are those of the northern
// hemisphere, and the south has each season six months later). Its colour is the palette
// token named like its key; its texts are season.<key>, and seasonRange.<key> names the
// months of the season of that key in the north.
struct Season {
  std::string_view key;
  std::string_view en;
  std::array<int, 3> months;  // 0 = January … 11 = December
  std::string_view glyph;
};

// Winter first: the order of every list of seasons.
inline constexpr std::array<Season, 4> SEASONS = {{
    {"winter", "Winter", {11, 0, 1}, "snow"},
    {"spring", "Spring", {2, 3, 4}, "sprout"},
    {"summer", "Summer", {5, 6, 7}, "sun"},
    {"autumn", "Autumn", {8, 9, 10}, "leaf"},
}};

// The season whose months hold `month` in the hemisphere; a month outside 0 … 11 gives
// winter.
const Season& seasonOfMonth(int month, Hemisphere hemisphere = Hemisphere::north);

// The place in SEASONS of the season of the north whose months the season has in the
// hemisphere: its own in the north, the opposite one's in the south (summer lies in
// winter's months). It is the season's place on the season ring.
std::size_t placeOfMonths(const Season& season, Hemisphere hemisphere);
// The season at that place; its key names the season's months (seasonRange.<key>).
const Season& seasonOfSameMonths(const Season& season, Hemisphere hemisphere);

// A label of the weekday ring; the sabbath (Sunday) is drawn in goldDim.
struct WeekdayLabel {
  std::string_view label;
  bool sabbath;
};

// Indexed by day of week, 0 = Sunday.
inline constexpr std::array<WeekdayLabel, 7> WEEKDAYS = {{
    {"SUN", true},
    {"MON", false},
    {"TUE", false},
    {"WED", false},
    {"THU", false},
    {"FRI", false},
    {"SAT", false},
}};

// Indexed by month, 0 = January.
inline constexpr std::array<std::string_view, 12> MONTH_LABELS = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

}  // namespace velmora
