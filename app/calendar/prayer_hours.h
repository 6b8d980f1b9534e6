#pragma once
// The four canonical hours of prayer marked on the dial, and where the present moment
// stands against each. Texts: prayerName.<en> and prayerVerse.<en>.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/core/local_time.h"

namespace velmora {

// A canonical hour at minute 0.
struct PrayerHour {
  int hour;                // 0 … 23
  std::string_view en;     // Latin name, shown verbatim and the key of its texts
  std::string_view glyph;  // Glyph kind
};

inline constexpr std::array<PrayerHour, 4> PRAYER_HOURS = {{
    {6, "Lauds", "sunrise"},
    {12, "Sext", "cross"},
    {18, "Vespers", "sunset"},
    {21, "Compline", "moon"},
}};

// Where the present moment stands against an hour of prayer, declared from most to least
// urgent: a dial mark that stands for several hours shows the smallest of their values.
enum class PrayerHourStatus : uint8_t { now, soon, later, past };

// Within 15 minutes either side: now; up to an hour before: soon; after: past; else
// later. Minutes of the same day only (no wrapping over midnight).
PrayerHourStatus prayerHourStatus(int hour, const LocalDateTime& now);

}  // namespace velmora
