#include "app/calendar/prayer_hours.h"

namespace velmora {

PrayerHourStatus prayerHourStatus(int hour, const LocalDateTime& now) {
  const int minutesUntil = hour * 60 - (now.hour * 60 + now.minute);
  if (minutesUntil >= -15 && minutesUntil <= 15) return PrayerHourStatus::now;
  if (minutesUntil > 0 && minutesUntil <= 60) return PrayerHourStatus::soon;
  if (minutesUntil < 0) return PrayerHourStatus::past;
  return PrayerHourStatus::later;
}

}  // namespace velmora
