#include "app/screens/desktop/host_notifications.h"

#include <charconv>
#include <optional>

#include "app/core/json_reader.h"
#include "app/core/json_writer.h"

namespace velmora {
namespace {

constexpr std::string_view IDENTIFIER_PREFIX = "notification-";

std::optional<std::uint32_t> identifierNumber(std::string_view identifier) {
  if (!identifier.starts_with(IDENTIFIER_PREFIX)) return std::nullopt;
  identifier.remove_prefix(IDENTIFIER_PREFIX.size());
  std::uint32_t number = 0;
  const auto [end, error] = std::from_chars(identifier.data(), identifier.data() + identifier.size(), number);
  if (error != std::errc() || end != identifier.data() + identifier.size()) return std::nullopt;
  return number;
}

// Whether the host's answer to the status question says the session shows notifications.
bool sessionShowsNotifications(const HostAnswer& answer) {
  if (!answer.ok) return false;
  const std::optional<JsonDocument> status = JsonDocument::parse(answer.json);
  if (!status) return false;
  const std::optional<JsonValue> shown = status->root().member("notifications");
  return shown && shown->boolean().value_or(false);
}

void writeTrigger(JsonWriter& json, const NotificationTrigger& trigger) {
  json.beginObject().key("type").text(triggerTypeName(trigger.type));
  if (trigger.type == TriggerType::date) {
    json.key("date").integer(trigger.date);
  } else {
    json.key("hour").number(trigger.hour).key("minute").number(trigger.minute);
    json.key("weekday").number(trigger.weekday).key("day").number(trigger.day);
    json.key("month").number(trigger.month);
  }
  json.endObject();
}

}  // namespace

HostNotificationService::HostNotificationService(PageHost& host, Scheduler& scheduler)
    : host_(host), scheduler_(scheduler) {
  host_.askHost(DESKTOP_STATUS_COMMAND, "{}", [this](HostAnswer answer) {
    permission_ = sessionShowsNotifications(answer) ? NotificationPermission{"granted", true} : NotificationPermission{"denied", false};
  });
}

bool HostNotificationService::cancelAllScheduled() {
  scheduled_.clear();
  sendSoon();
  return true;
}

std::optional<std::string> HostNotificationService::schedule(const NotificationContent& content,
                                              const NotificationTrigger& trigger) {
  Scheduled entry{content, trigger, false};
  if (trigger.type == TriggerType::timeInterval) {
    entry.trigger = {};
    entry.trigger.type = TriggerType::date;
    entry.trigger.date = scheduler_.nowMs() + trigger.seconds * 1000;
    entry.onlyWhenAway = true;
  }
  const std::uint32_t number = ++lastIdentifier_;
  scheduled_.emplace(number, std::move(entry));
  sendSoon();
  return std::string(IDENTIFIER_PREFIX) + std::to_string(number);
}

bool HostNotificationService::cancel(std::string_view identifier) {
  const std::optional<std::uint32_t> number = identifierNumber(identifier);
  if (number && scheduled_.erase(*number) > 0) sendSoon();
  return true;
}

// A rebuild cancels everything and schedules each reminder again: the host gets the
// result once.
void HostNotificationService::sendSoon() {
  if (sending_ != 0) return;
  sending_ = scheduler_.setTimeout([this] { send(); }, 0);
}

void HostNotificationService::send() {
  sending_ = 0;
  JsonWriter json;
  json.beginObject().key("notifications").beginArray();
  for (const auto& [number, entry] : scheduled_) {
    json.beginObject().key("title").text(entry.content.title).key("body").text(entry.content.body);
    json.key("onlyWhenAway").boolean(entry.onlyWhenAway).key("trigger");
    writeTrigger(json, entry.trigger);
    json.endObject();
  }
  json.endArray().endObject();
  host_.askHost(SCHEDULE_NOTIFICATIONS_COMMAND, json.take(), [](HostAnswer) {});
}

}  // namespace velmora
