#include "app/calendar/hemisphere.h"

#include <algorithm>

namespace velmora {
namespace {

// Generated at build time from the time-zone database's coordinates, in name order.
constexpr std::string_view SOUTHERN_ZONES[] = {
#include "southern_zones.inc"
};

}  // namespace

Hemisphere hemisphereOfZone(std::string_view zone) {
  return std::binary_search(std::begin(SOUTHERN_ZONES), std::end(SOUTHERN_ZONES), zone)
             ? Hemisphere::south
             : Hemisphere::north;
}

Hemisphere hemisphereFor(HemisphereChoice choice, std::string_view zone) {
  switch (choice) {
    case HemisphereChoice::north: return Hemisphere::north;
    case HemisphereChoice::south: return Hemisphere::south;
    case HemisphereChoice::fromTimeZone: break;
  }
  return hemisphereOfZone(zone);
}

}  // namespace velmora
