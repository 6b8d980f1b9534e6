#include <algorithm>
#include <string>

#include "app/calendar/liturgical_calendar.h"
#include "app/faces/geometry.h"
#include "app/faces/ring_drawing.h"

namespace velmora {
namespace {

constexpr double FESTIVAL_STROKE = 1.3;
constexpr double FESTIVAL_OPACITY = 0.8;

const Festival* festivalOn(const std::vector<Festival>& festivals, int day) {
  for (const Festival& festival : festivals) {
    if (festival.date.day == day) return &festival;
  }
  return nullptr;
}

}  // namespace

void drawDateRing(DisplayList& out, const Band& band, const RingContext& ring) {
  const double width = band.out - band.in;
  const double fontSize = std::min(15.0, width - 6);
  const double festivalRadius = std::min(14.0, width / 2);
  const CivilDay viewed = ring.viewDate;
  const int days = daysInMonth(viewed.year, viewed.month);
  const std::vector<Festival> festivals = festivalsOfMonth(viewed.year, viewed.month, ring.calendar);
  // Today is marked only in its own month, whichever day of it is viewed.
  const bool todayInView = ring.today.year == viewed.year && ring.today.month == viewed.month;
  const int today = todayInView ? ring.today.day : 0;

  out.push_back(ringOutline(band, ring.tc));
  for (int day = 1; day <= days; ++day) {
    const RingSpot spot = ringSpot(band.mid, static_cast<double>(day - 1) / days * 360);
    const Point at = spot.at;
    const std::string number = std::to_string(day);
    const Festival* festival = festivalOn(festivals, day);
    if (day == today) {
      Element mark = highlightedLabel(spot, number, fontSize, ring.tc);
      mark.pick = PickEvent{PickType::date};
      out.push_back(std::move(mark));
    } else if (festival) {
      const std::string& colour = feastColour(ring.tc, festival->color);
      out.push_back({Group{{
                         {Circle{at.x, at.y, festivalRadius},
                          Paint{.fill = "none",
                                .stroke = colour,
                                .strokeWidth = FESTIVAL_STROKE,
                                .opacity = FESTIVAL_OPACITY}},
                         ringLabel(spot, number, fontSize, colour, FontWeight::bold),
                     }},
                     {},
                     {},
                     PickEvent{PickType::fest, std::string(festival->key)}});
    } else {
      Element label = ringLabel(spot, number, fontSize, ring.tc.inkDim, FontWeight::regular);
      label.pick = PickEvent{PickType::date};
      out.push_back(std::move(label));
    }
  }
}

}  // namespace velmora
