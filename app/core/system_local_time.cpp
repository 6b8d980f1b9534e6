#include "app/core/system_local_time.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

static_assert(sizeof(std::time_t) >= 8, "SystemLocalTime needs a 64-bit time_t");

namespace velmora {
namespace {

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;

// Milliseconds since the epoch of a wall-clock time read as if it were UTC.
int64_t wallClockAsUtc(const LocalDateTime& wallClock) {
  const int64_t seconds = daysFromCivil(wallClock.day) * 86400 + int64_t{wallClock.hour} * 3600 +
                          int64_t{wallClock.minute} * 60 + wallClock.second;
  return seconds * MILLISECONDS_PER_SECOND + wallClock.millisecond;
}

LocalDateTime wallClockAt(int64_t instantMs) {
  const int64_t wholeSeconds = floorDivide(instantMs, MILLISECONDS_PER_SECOND);
  const auto seconds = static_cast<std::time_t>(wholeSeconds);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  LocalDateTime wallClock;
  wallClock.day = {fields.tm_year + 1900, fields.tm_mon, fields.tm_mday};
  wallClock.hour = fields.tm_hour;
  wallClock.minute = fields.tm_min;
  wallClock.second = fields.tm_sec;
  wallClock.millisecond = static_cast<int>(instantMs - wholeSeconds * MILLISECONDS_PER_SECOND);
  wallClock.weekday = fields.tm_wday;
  return wallClock;
}

// How far the local wall clock runs ahead of UTC at an instant, in milliseconds.
int64_t utcOffsetAt(int64_t instantMs) {
  return wallClockAsUtc(wallClockAt(instantMs)) - instantMs;
}

}  // namespace

SystemLocalTime::SystemLocalTime() {
  // localtime_r need not read TZ again by itself.
  tzset();
}

LocalDateTime SystemLocalTime::toLocal(int64_t instantMs) const {
  return wallClockAt(instantMs);
}

int64_t SystemLocalTime::fromLocal(const LocalDateTime& wallClock) const {
  // The offsets a day either side cover any one change of the zone's rules. Each offset
  // that maps back onto the wall clock is a real instant; with none, the time lies in a
  // gap and the offset in force before it carries the time forward past the gap.
  const int64_t asUtc = wallClockAsUtc(wallClock);
  const int64_t offsetBefore = utcOffsetAt(asUtc - MILLISECONDS_PER_DAY);
  const int64_t offsetAfter = utcOffsetAt(asUtc + MILLISECONDS_PER_DAY);
  const int64_t withBefore = asUtc - offsetBefore;
  const int64_t withAfter = asUtc - offsetAfter;
  const bool beforeFits = utcOffsetAt(withBefore) == offsetBefore;
  const bool afterFits = utcOffsetAt(withAfter) == offsetAfter;
  if (beforeFits && afterFits) return withBefore < withAfter ? withBefore : withAfter;
  if (afterFits) return withAfter;
  return withBefore;
}

std::string SystemLocalTime::zoneName() const {
  // TZ=":Europe/Berlin" and TZ="Europe/Berlin" name the same zone.
  if (const char* zone = std::getenv("TZ"); zone && *zone) return zone[0] == ':' ? zone + 1 : zone;
  std::error_code error;
  const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
  constexpr std::string_view FOLDER = "zoneinfo/";
  const std::size_t found = target.rfind(FOLDER);
  return error || found == std::string::npos ? std::string() : target.substr(found + FOLDER.size());
}

}  // namespace velmora
