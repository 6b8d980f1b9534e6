#include "app/calendar/notification_times.h"

#include <algorithm>

#include "app/core/dates.h"

namespace velmora {
namespace {

// Every repeating trigger rings within a year and a day of any moment.
constexpr int DAYS_LOOKED_AHEAD = 367;

// The day of `month` (0 … 11) of `year` that a trigger's day of month names.
int dayInMonth(int year, int month, int dayOfMonth) {
  return std::min(dayOfMonth, daysInMonth(year, month));
}

bool fieldsInRange(const NotificationTrigger& trigger) {
  const bool timeValid = trigger.hour >= 0 && trigger.hour <= 23 && trigger.minute >= 0 &&
                         trigger.minute <= 59;
  switch (trigger.type) {
    case TriggerType::daily:
      return timeValid;
    case TriggerType::weekly:
      return timeValid && trigger.weekday >= 1 && trigger.weekday <= 7;
    case TriggerType::monthly:
      return timeValid && trigger.day >= 1 && trigger.day <= 31;
    case TriggerType::yearly:
      return timeValid && trigger.month >= 1 && trigger.month <= 12 && trigger.day >= 1 &&
             trigger.day <= daysInMonth(2000, trigger.month - 1);  // a leap year: 29 February
    case TriggerType::date:
      return false;
  }
  return false;
}

bool ringsOn(const NotificationTrigger& trigger, CivilDay day) {
  switch (trigger.type) {
    case TriggerType::daily:
      return true;
    case TriggerType::weekly:
      return weekdayOf(day) + 1 == trigger.weekday;
    case TriggerType::monthly:
      return day.day == dayInMonth(day.year, day.month, trigger.day);
    case TriggerType::yearly:
      return day.month + 1 == trigger.month &&
             day.day == dayInMonth(day.year, day.month, trigger.day);
    case TriggerType::date:
      return false;
  }
  return false;
}

}  // namespace

std::optional<int64_t> nextRinging(const NotificationTrigger& trigger, int64_t afterMs,
                                   const LocalTime& localTime) {
  if (trigger.type == TriggerType::date) {
    return trigger.date > afterMs ? std::optional(trigger.date) : std::nullopt;
  }
  if (!fieldsInRange(trigger)) return std::nullopt;
  const CivilDay today = localDay(afterMs, localTime);
  for (int offset = 0; offset <= DAYS_LOOKED_AHEAD; ++offset) {
    const CivilDay day = addDays(today, offset);
    if (!ringsOn(trigger, day)) continue;
    LocalDateTime wallClock;
    wallClock.day = day;
    wallClock.hour = trigger.hour;
    wallClock.minute = trigger.minute;
    const int64_t moment = localTime.fromLocal(wallClock);
    if (moment > afterMs) return moment;
  }
  return std::nullopt;
}

}  // namespace velmora
