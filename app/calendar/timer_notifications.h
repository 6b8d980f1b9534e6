#pragma once
// The prayer timer's notification: one that rings once, a number of seconds from now, and
// its cancelling.
#include <optional>
#include <string>

#include "app/calendar/notification_service.h"

namespace velmora {

// Schedules `title` and `body` with the default sound, `seconds` from now (rounded, at least
// 1), on the prayer channel; the identifier, or nothing when scheduling failed.
std::optional<std::string> scheduleTimerNotification(NotificationService& service, double seconds,
                                                     const std::string& title,
                                                     const std::string& body);

// Cancels the notification with this identifier; nothing for none or an empty one. Failures
// are ignored.
void cancelTimerNotification(NotificationService& service,
                             const std::optional<std::string>& identifier);

}  // namespace velmora
