#include "app/calendar/timer_notifications.h"

#include <algorithm>
#include <cmath>

namespace velmora {

std::optional<std::string> scheduleTimerNotification(NotificationService& service, double seconds,
                                                     const std::string& title,
                                                     const std::string& body) {
  NotificationTrigger trigger;
  trigger.type = TriggerType::timeInterval;
  trigger.seconds = std::max<int64_t>(1, std::llround(std::isfinite(seconds) ? seconds : 1));
  try {
    return service.schedule({title, body, "default"}, trigger);
  } catch (...) {
    return std::nullopt;
  }
}

void cancelTimerNotification(NotificationService& service,
                             const std::optional<std::string>& identifier) {
  if (!identifier || identifier->empty()) return;
  try {
    service.cancel(*identifier);
  } catch (...) {
    // The notification may already be gone; the timer goes on without it.
  }
}

}  // namespace velmora
