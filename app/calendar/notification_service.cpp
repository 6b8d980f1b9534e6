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

}  // namespace velmora
