#pragma once
// WebProcessRecovery: what the window does when the page's web process ends, again and
// again. A crash now and then reloads the page at once; crashes in a row wait longer before
// each reload (1 s, 2 s, 4 s); the fifth in a row stops reloading, and the window shows a
// plain message instead of going round a crash loop. A minute without a crash starts the
// count again.
#include <cstdint>

namespace velmora::host {

struct RecoveryStep {
  enum class Action : std::uint8_t { reload, giveUp };
  Action action = Action::reload;
  std::int64_t delayMs = 0;  // before the reload

  friend bool operator==(const RecoveryStep&, const RecoveryStep&) = default;
};

inline constexpr int CRASHES_BEFORE_GIVING_UP = 5;
inline constexpr std::int64_t HEALTHY_RUN_MS = 60'000;

class WebProcessRecovery {
 public:
  // The web process ended at `nowMs` (a monotonic clock).
  RecoveryStep processEnded(std::int64_t nowMs);

 private:
  int crashesInRow_ = 0;
  std::int64_t lastCrashMs_ = 0;
};

}  // namespace velmora::host
