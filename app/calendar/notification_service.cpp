#include "app/calendar/notification_service.h"

namespace velmora {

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

bool ensurePermission(NotificationService& service) {
  const std::optional<NotificationPermission> present = service.getPermission();
  if (!present) return false;
  if (present->granted) return true;
  const std::optional<NotificationPermission> requested = service.requestPermission();
  return requested && requested->granted;
}

}  // namespace velmora
