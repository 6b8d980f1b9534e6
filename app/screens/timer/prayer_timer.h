#pragma once
// PrayerTimer: a quiet time of prayer of 5 to 30 minutes. Its sheet offers the presets (or,
// while it runs, the time left); a pill near the top right corner counts down on the main
// screen; a dialog says when the time is up. A timer whose end passed while the window was
// hidden finishes as soon as the window shows again.
#include <array>
#include <string>

#include "app/core/function.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr std::array<int, 5> TIMER_PRESETS = {5, 10, 15, 20, 30};  // minutes
inline constexpr double TIMER_TICK_MS = 250;

// Seconds as MM:SS ("30:00", "01:05").
std::string formatMinSec(long long seconds);

struct PrayerTimerProps {
  AppContext* app = nullptr;
  bool open = false;  // the sheet is shown
  Action onOpen{};
  Action onClose{};
  friend bool operator==(const PrayerTimerProps&, const PrayerTimerProps&) = default;
};

View prayerTimer(PrayerTimerProps props);

}  // namespace velmora
