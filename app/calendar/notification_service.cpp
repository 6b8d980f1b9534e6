#include "app/calendar/notification_service.h"

namespace velmora {
namespace {

NotificationPermission denied() {
  return {"denied", false};
}

}  // namespace

std::string_view triggerTypeName(TriggerType type) {
  for (const TriggerTypeName& each : TRIGGER_TYPE_NAMES) {
    if (each.type == type) return each.name;
  }
  return {};
}

std::optional<TriggerType> triggerTypeNamed(std::string_view name) {
  for (const TriggerTypeName& each : TRIGGER_TYPE_NAMES) {
    if (each.name == name) return each.type;
  }
  return std::nullopt;
}

NotificationPermission DesktopNotificationService::getPermission() { return denied(); }

NotificationPermission DesktopNotificationService::requestPermission() { return denied(); }

void DesktopNotificationService::cancelAllScheduled() {}

std::string DesktopNotificationService::schedule(const NotificationContent&,
                                                 const NotificationTrigger&) {
  return {};
}

void DesktopNotificationService::cancel(std::string_view) {}

bool ensurePermission(NotificationService& service) {
  try {
    if (service.getPermission().granted) return true;
    return service.requestPermission().granted;
  } catch (...) {
    return false;
  }
}

}  // namespace velmora
