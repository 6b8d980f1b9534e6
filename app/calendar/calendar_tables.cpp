#include "app/calendar/calendar_tables.h"

#include <algorithm>

namespace velmora {

namespace {

// Six months on: the same place in the list, two seasons further.
const Season& opposite(const Season& season) {
  std::size_t place = 0;
  while (place + 1 < SEASONS.size() && SEASONS[place].key != season.key) ++place;
  return SEASONS[(place + 2) % SEASONS.size()];
}

}  // namespace

const Season& seasonOfMonth(int month, Hemisphere hemisphere) {
  for (const Season& season : SEASONS) {
    if (std::find(season.months.begin(), season.months.end(), month) != season.months.end()) {
      return seasonOfSameMonths(season, hemisphere);
    }
  }
  return SEASONS.front();
}

const Season& seasonOfSameMonths(const Season& season, Hemisphere hemisphere) {
  return hemisphere == Hemisphere::south ? opposite(season) : season;
}

}  // namespace velmora
