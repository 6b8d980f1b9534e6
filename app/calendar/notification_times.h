#pragma once
// When a scheduled notification rings: the next moment of a trigger after a given instant,
// in the local zone of that instant. A repeating trigger rings at its wall-clock time on
// each day it names; a day that a month or a year lacks (the 31st, 29 February) rings on
// the last day of that month. A time that a daylight-saving change skips rings at the end
// of the gap, one that occurs twice at its first occurrence.
#include <cstdint>
#include <optional>

#include "app/calendar/notification_service.h"
#include "app/core/local_time.h"

namespace velmora {

// The first moment after `afterMs` at which `trigger` rings: for a date trigger its date,
// when it is later; nothing for a date already past or fields out of range.
std::optional<int64_t> nextRinging(const NotificationTrigger& trigger, int64_t afterMs,
                                   const LocalTime& localTime);

}  // namespace velmora
