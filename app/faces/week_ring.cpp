#include <algorithm>

#include "app/calendar/calendar_tables.h"
#include "app/faces/geometry.h"
#include "app/faces/ring_drawing.h"

namespace velmora {

void drawWeekRing(DisplayList& out, const Band& band, const RingContext& ring) {
  constexpr double LETTER_SPACING = 1;
  const double fontSize = std::min(14.0, (band.out - band.in) - 6);
  const int viewedWeekday = weekdayOf(ring.viewDate);
  out.push_back(ringOutline(band, ring.tc));
  for (int weekday = 0; weekday < 7; ++weekday) {
    const RingSpot spot = ringSpot(band.mid, weekday / 7.0 * 360);
    const WeekdayLabel& entry = WEEKDAYS[static_cast<std::size_t>(weekday)];
    Element label = weekday == viewedWeekday
                        ? highlightedLabel(spot, entry.label, fontSize, ring.tc, LETTER_SPACING)
                        : ringLabel(spot, entry.label, fontSize,
                                    entry.sabbath ? ring.tc.goldDim : ring.tc.inkFaint,
                                    FontWeight::regular, LETTER_SPACING);
    label.pick = PickEvent{PickType::week};
    out.push_back(std::move(label));
  }
}

}  // namespace velmora
