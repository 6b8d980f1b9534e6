#include "app/calendar/calendar_tables.h"

#include <algorithm>

namespace velmora {

const Season& seasonOfMonth(int month, Hemisphere hemisphere) {
  for (const Season& season : SEASONS) {
    if (std::find(season.months.begin(), season.months.end(), month) != season.months.end()) {
      return seasonOfSameMonths(season, hemisphere);
    }
  }
  return SEASONS.front();
}

std::size_t placeOfMonths(const Season& season, Hemisphere hemisphere) {
  std::size_t place = 0;
  while (place + 1 < SEASONS.size() && SEASONS[place].key != season.key) ++place;
  // Six months on: two seasons further.
  return hemisphere == Hemisphere::south ? (place + 2) % SEASONS.size() : place;
}

const Season& seasonOfSameMonths(const Season& season, Hemisphere hemisphere) {
  return SEASONS[placeOfMonths(season, hemisphere)];
}

}  // namespace velmora
