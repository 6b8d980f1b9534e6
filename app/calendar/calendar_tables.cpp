#include "app/calendar/calendar_tables.h"

#include <algorithm>

namespace velmora {

const Season& seasonOfMonth(int month) {
  for (const Season& season : SEASONS) {
    if (std::find(season.months.begin(), season.months.end(), month) != season.months.end()) {
      return season;
    }
  }
  return SEASONS.front();
}

}  // namespace velmora
