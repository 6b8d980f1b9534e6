#include "app/screens/desktop/host_notifications.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "app/core/json_reader.h"
#include "app/core/json_writer.h"

namespace velmora {
namespace {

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

void writeNotification(JsonWriter& json, const DesktopNotification& notification) {
  json.beginObject().key("title").text(notification.title).key("body").text(notification.body);
  json.key("onlyWhenAway").boolean(notification.onlyWhenAway).key("trigger");
  writeTrigger(json, notification.trigger);
  json.endObject();
}

}  // namespace

HostNotificationService::HostNotificationService(PageHost& host, Scheduler& scheduler)
    : host_(host), scheduler_(scheduler) {
  host_.askHost(DESKTOP_STATUS_COMMAND, "{}",
                [this](HostAnswer answer) { allowed_ = sessionShowsNotifications(answer); });
}

void HostNotificationService::setReminderNotifications(
    std::vector<DesktopNotification> notifications) {
  reminders_ = std::move(notifications);
  sendSoon();
}

void HostNotificationService::setTimerNotification(
    std::optional<DesktopNotification> notification) {
  timer_ = std::move(notification);
  sendSoon();
}

// Changes within one turn (the reminders' set and the timer's end) reach the host once.
void HostNotificationService::sendSoon() {
  if (sending_ != 0) return;
  sending_ = scheduler_.setTimeout([this] { send(); }, 0);
}

void HostNotificationService::send() {
  sending_ = 0;
  JsonWriter json;
  json.beginObject().key("notifications").beginArray();
  std::size_t sent = 0;
  if (timer_) {
    writeNotification(json, *timer_);
    ++sent;
  }
  for (const DesktopNotification& reminder : reminders_) {
    if (sent++ == MAX_DESKTOP_NOTIFICATIONS) break;
    writeNotification(json, reminder);
  }
  json.endArray().endObject();
  host_.askHost(SCHEDULE_NOTIFICATIONS_COMMAND, json.take(), [](HostAnswer) {});
}

}  // namespace velmora
