#pragma once
// HostNotificationService: notifications shown by the desktop host, which rings them
// whether the window is shown or not. The host is asked once, at start, whether the
// session shows notifications: not allowed until it answers, nor in a browser, where there
// is no host. After any change the whole set (the timer's end first, then the reminders',
// as many as the host keeps) goes to the host once per turn of the page, and replaces the
// host's.
#include <optional>
#include <vector>

#include "app/calendar/notification_service.h"
#include "app/core/host_commands.h"
#include "app/core/scheduler.h"
#include "app/ui/page_host.h"

namespace velmora {

class HostNotificationService final : public NotificationService {
 public:
  HostNotificationService(PageHost& host, Scheduler& scheduler);

  bool allowed() const override { return allowed_; }
  void setReminderNotifications(std::vector<DesktopNotification> notifications) override;
  void setTimerNotification(std::optional<DesktopNotification> notification) override;

 private:
  void sendSoon();
  void send();

  PageHost& host_;
  Scheduler& scheduler_;
  bool allowed_ = false;
  std::optional<DesktopNotification> timer_;
  std::vector<DesktopNotification> reminders_;
  TimerId sending_ = 0;
};

}  // namespace velmora
