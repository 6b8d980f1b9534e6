#pragma once
// The prayer timer's notification: its end, a moment, shown only while the window is away
// (in front, the timer's own dialog says it).
#include <cstdint>
#include <string>

#include "app/calendar/notification_service.h"

namespace velmora {

// The notification of a timer that ends at `endMs` (milliseconds since the epoch).
DesktopNotification timerNotification(int64_t endMs, std::string title, std::string body);

}  // namespace velmora
