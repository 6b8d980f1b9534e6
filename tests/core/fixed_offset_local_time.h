#pragma once
// Test helper: a LocalTime whose zone is a fixed distance from UTC (no daylight saving),
// usable in every build, the page's included.
#include <string>
#include <utility>

#include "app/core/local_time.h"

namespace velmora::testing {

class FixedOffsetLocalTime final : public LocalTime {
 public:
  explicit FixedOffsetLocalTime(int offsetMinutes = 0, std::string zoneName = {})
      : offsetMs_(int64_t{offsetMinutes} * 60'000), zoneName_(std::move(zoneName)) {}

  LocalDateTime toLocal(int64_t instantMs) const override {
    const int64_t wallMs = instantMs + offsetMs_;
    const int64_t days = floorDivide(wallMs, MILLISECONDS_PER_DAY);
    const int64_t msOfDay = wallMs - days * MILLISECONDS_PER_DAY;
    LocalDateTime wallClock;
    wallClock.day = civilFromDays(days);
    wallClock.hour = static_cast<int>(msOfDay / 3'600'000);
    wallClock.minute = static_cast<int>(msOfDay / 60'000 % 60);
    wallClock.second = static_cast<int>(msOfDay / 1000 % 60);
    wallClock.millisecond = static_cast<int>(msOfDay % 1000);
    wallClock.weekday = weekdayOf(wallClock.day);
    return wallClock;
  }

  int64_t fromLocal(const LocalDateTime& wallClock) const override {
    const int64_t wallMs = daysFromCivil(wallClock.day) * MILLISECONDS_PER_DAY +
                           ((int64_t{wallClock.hour} * 60 + wallClock.minute) * 60 + wallClock.second) * 1000 +
                           wallClock.millisecond;
    return wallMs - offsetMs_;
  }

  std::string zoneName() const override { return zoneName_; }

 private:
  int64_t offsetMs_;
  std::string zoneName_;
};

}  // namespace velmora::testing
