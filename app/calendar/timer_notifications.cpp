#include "app/calendar/timer_notifications.h"

#include <utility>

namespace velmora {

DesktopNotification timerNotification(int64_t endMs, std::string title, std::string body) {
  NotificationTrigger end;
  end.type = TriggerType::date;
  end.date = endMs;
  return {std::move(title), std::move(body), end, true};
}

}  // namespace velmora
