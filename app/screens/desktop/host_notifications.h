#pragma once
// HostNotificationService: notifications shown by the desktop host, which rings them
// whether the window is shown or not. The host is asked once, at start, whether the
// session shows notifications: permission is "undetermined" until it answers, "granted"
// or "denied" after, and "denied" in a browser, where there is no host. The whole
// scheduled set goes to the host once per turn of the page after any change, and replaces
// the host's.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "app/calendar/notification_service.h"
#include "app/core/host_commands.h"
#include "app/core/scheduler.h"
#include "app/ui/page_host.h"

namespace velmora {

class HostNotificationService final : public NotificationService {
 public:
  HostNotificationService(PageHost& host, Scheduler& scheduler);

  // The desktop has nothing to ask the person: both answer what the host said.
  std::optional<NotificationPermission> getPermission() override { return permission_; }
  std::optional<NotificationPermission> requestPermission() override { return permission_; }
  // The page keeps the set, so these always work; the host replaces its own with it.
  bool cancelAllScheduled() override;
  // A time interval (the prayer timer's end) becomes the moment it ends, shown only when
  // the window is not in front.
  std::optional<std::string> schedule(const NotificationContent& content,
                                      const NotificationTrigger& trigger) override;
  bool cancel(std::string_view identifier) override;

 private:
  struct Scheduled {
    NotificationContent content;
    NotificationTrigger trigger;
    bool onlyWhenAway = false;
  };

  void sendSoon();
  void send();

  PageHost& host_;
  Scheduler& scheduler_;
  NotificationPermission permission_{"undetermined", false};
  std::map<std::uint32_t, Scheduled> scheduled_;  // in the order they were scheduled
  std::uint32_t lastIdentifier_ = 0;
  TimerId sending_ = 0;
};

}  // namespace velmora
