#pragma once
// How far the viewed date has come through each ring, as the ring pointer's angle.
#include "app/core/civil_day.h"
#include "app/core/local_time.h"
#include "app/faces/band_layout.h"

namespace velmora {

// Degrees clockwise from 12 o'clock, by ring.
struct PointerAngles {
  double season = 0, month = 0, date = 0, week = 0;

  double of(RingLayer layer) const;
};

// The pointer of each ring for `viewDate`; the part of the day that has passed counts
// only when the viewed date is today.
PointerAngles pointerAngles(CivilDay viewDate, const LocalDateTime& now);

}  // namespace velmora
