#include "app/faces/pointer_angles.h"

namespace velmora {

double PointerAngles::of(RingLayer layer) const {
  switch (layer) {
    case RingLayer::season: return season;
    case RingLayer::month: return month;
    case RingLayer::date: return date;
    case RingLayer::week: return week;
  }
  return 0;
}

PointerAngles pointerAngles(CivilDay viewDate, const LocalDateTime& now) {
  const double dayFraction =
      viewDate == now.day ? (now.hour + now.minute / 60.0 + now.second / 3600.0) / 24 : 0;
  const double daysInViewedMonth = daysInMonth(viewDate.year, viewDate.month);
  const double progress = (viewDate.day - 1) + dayFraction;
  const double yearAngle = (viewDate.month + progress / daysInViewedMonth) / 12 * 360;
  return {
      .season = yearAngle,
      .month = yearAngle,
      .date = progress / daysInViewedMonth * 360,
      .week = (weekdayOf(viewDate) + dayFraction) / 7 * 360,
  };
}

}  // namespace velmora
