#include <algorithm>

#include "app/calendar/calendar_tables.h"
#include "app/faces/geometry.h"
#include "app/faces/ring_drawing.h"

namespace velmora {

void drawMonthRing(DisplayList& out, const Band& band, const RingContext& ring) {
  const double fontSize = std::min(14.0, (band.out - band.in) - 10);
  out.push_back(ringOutline(band, ring.tc));
  for (int month = 0; month < 12; ++month) {
    out.push_back(ringDivider(band, 30.0 * month - 15, ring.tc));
    const RingSpot spot = ringSpot(band.mid, 30.0 * month);
    const std::string_view text = MONTH_LABELS[static_cast<std::size_t>(month)];
    Element label = month == ring.viewDate.month
                        ? highlightedLabel(spot, text, fontSize, ring.tc)
                        : ringLabel(spot, text, fontSize, ring.tc.inkDim, FontWeight::regular);
    label.pick = PickEvent{PickType::month};
    out.push_back(std::move(label));
  }
}

}  // namespace velmora
