#include "app/calendar/notifications.h"

#include <algorithm>
#include <utility>

#include "app/core/date_text.h"
#include "app/core/translate.h"

namespace velmora {
namespace {

constexpr ClockTime DEFAULT_REMINDER_TIME = {9, 0};

NotificationTrigger repeating(TriggerType type, const NotificationRequest& request) {
  NotificationTrigger trigger;
  trigger.type = type;
  trigger.hour = request.hour;
  trigger.minute = request.minute;
  return trigger;
}

}  // namespace

std::optional<NotificationRequest> notificationRequest(const Reminder& reminder,
                                                      std::string_view untitled) {
  if (!reminder.notify) return std::nullopt;
  const ClockTime time = parseClockTime(reminder.time).value_or(DEFAULT_REMINDER_TIME);
  return NotificationRequest{reminder.title.empty() ? std::string(untitled) : reminder.title, "",
                             reminder.repeat, time.hour, time.minute, reminder.date};
}

std::vector<NotificationRequest> notificationRequests(const std::vector<Reminder>& reminders,
                                                      std::string_view untitled) {
  std::vector<NotificationRequest> requests;
  for (const Reminder& reminder : reminders) {
    if (auto request = notificationRequest(reminder, untitled)) {
      requests.push_back(*std::move(request));
    }
  }
  return requests;
}

std::optional<NotificationTrigger> notificationTrigger(const NotificationRequest& request,
                                                       int64_t nowMs, const LocalTime& localTime) {
  const std::optional<CivilDay> day = parseIsoDate(request.dateISO);
  if (request.repeat == "daily") return repeating(TriggerType::daily, request);
  if (request.repeat == "weekly") {
    NotificationTrigger trigger = repeating(TriggerType::weekly, request);
    trigger.weekday = day ? weekdayOf(*day) + 1 : 1;
    return trigger;
  }
  if (request.repeat == "monthly") {
    NotificationTrigger trigger = repeating(TriggerType::monthly, request);
    trigger.day = day ? day->day : 1;
    return trigger;
  }
  if (request.repeat == "yearly") {
    const CivilDay yearly = day.value_or(localDay(nowMs, localTime));
    NotificationTrigger trigger = repeating(TriggerType::yearly, request);
    trigger.month = yearly.month + 1;
    trigger.day = yearly.day;
    return trigger;
  }
  if (!day) return std::nullopt;
  LocalDateTime ringing;
  ringing.day = *day;
  ringing.hour = request.hour;
  ringing.minute = request.minute;
  const int64_t moment = localTime.fromLocal(ringing);
  if (moment <= nowMs) return std::nullopt;
  NotificationTrigger trigger;
  trigger.type = TriggerType::date;
  trigger.date = moment;
  return trigger;
}

void rescheduleNotifications(const std::vector<Reminder>& reminders, const Translator& t,
                             NotificationService& service, int64_t nowMs,
                             const LocalTime& localTime) {
  const std::string untitled = t.translate("calendar.newReminder");
  std::vector<DesktopNotification> notifications;
  // Built only as far as the desktop keeps: a long list costs no more than a short one.
  for (const Reminder& reminder : reminders) {
    if (notifications.size() == MAX_DESKTOP_NOTIFICATIONS) break;
    std::optional<NotificationRequest> request = notificationRequest(reminder, untitled);
    const auto trigger = request ? notificationTrigger(*request, nowMs, localTime) : std::nullopt;
    if (trigger) {
      notifications.push_back({std::move(request->title), std::move(request->body), *trigger});
    }
  }
  service.setReminderNotifications(std::move(notifications));
}

bool anyUntitledNotifies(const std::vector<Reminder>& reminders) {
  return std::any_of(reminders.begin(), reminders.end(), [](const Reminder& reminder) {
    return reminder.notify && reminder.title.empty();
  });
}

}  // namespace velmora
