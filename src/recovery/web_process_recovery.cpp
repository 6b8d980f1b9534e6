#include "recovery/web_process_recovery.h"

namespace velmora::host {

RecoveryStep WebProcessRecovery::processEnded(std::int64_t nowMs) {
  if (crashesInRow_ > 0 && nowMs - lastCrashMs_ >= HEALTHY_RUN_MS) crashesInRow_ = 0;
  lastCrashMs_ = nowMs;
  ++crashesInRow_;
  if (crashesInRow_ >= CRASHES_BEFORE_GIVING_UP) return {RecoveryStep::Action::giveUp, 0};
  // The first in a row at once, then 1 s, 2 s, 4 s.
  const std::int64_t delayMs = crashesInRow_ == 1 ? 0 : std::int64_t{1000} << (crashesInRow_ - 2);
  return {RecoveryStep::Action::reload, delayMs};
}

}  // namespace velmora::host
