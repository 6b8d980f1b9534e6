#include "app/web/date_local_time.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>

namespace velmora::web {
namespace {

// Writes year, month (0-based), day, hour, minute, second, millisecond and weekday of
// the instant into fields[0 … 7].
EM_JS(void, readLocalFields, (double instantMs, int* fields), {
  const date = new Date(instantMs);
  HEAP32.set([date.getFullYear(), date.getMonth(), date.getDate(), date.getHours(),
              date.getMinutes(), date.getSeconds(), date.getMilliseconds(), date.getDay()],
             fields >> 2);
});

// setFullYear avoids Date's reading of years 0 … 99 as 1900 … 1999.
EM_JS(double, instantOfLocalFields,
      (int year, int month, int day, int hour, int minute, int second, int millisecond), {
  const date = new Date(2000, 0, 1);
  date.setFullYear(year, month, day);
  date.setHours(hour, minute, second, millisecond);
  return date.getTime();
});

// The zone's name, as a UTF-8 string the caller frees; empty where Intl does not say.
EM_JS(char*, readZoneName, (), {
  const zone = Intl.DateTimeFormat().resolvedOptions().timeZone || "";
  const length = lengthBytesUTF8(zone) + 1;
  const text = _malloc(length);
  stringToUTF8(zone, text, length);
  return text;
});

}  // namespace

LocalDateTime DateLocalTime::toLocal(int64_t instantMs) const {
  int fields[8];
  readLocalFields(static_cast<double>(instantMs), fields);
  return {{fields[0], fields[1], fields[2]}, fields[3], fields[4], fields[5], fields[6],
          fields[7]};
}

int64_t DateLocalTime::fromLocal(const LocalDateTime& wallClock) const {
  return static_cast<int64_t>(std::llround(instantOfLocalFields(
      wallClock.day.year, wallClock.day.month, wallClock.day.day, wallClock.hour,
      wallClock.minute, wallClock.second, wallClock.millisecond)));
}

std::string DateLocalTime::zoneName() const {
  char* text = readZoneName();
  std::string zone(text);
  std::free(text);
  return zone;
}

}  // namespace velmora::web
