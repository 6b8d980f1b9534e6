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
  return service.schedule({title, body, "default"}, trigger);
}

void cancelTimerNotification(NotificationService& service,
                             const std::optional<std::string>& identifier) {
  // A failure is not the timer's: the notification may already be gone.
  if (identifier && !identifier->empty()) service.cancel(*identifier);
}

}  // namespace velmora
