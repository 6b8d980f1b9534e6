#pragma once
// Reminders turned into the desktop's notifications: one request per reminder that rings,
// its trigger by the repeat rules, and the reminders' whole part of the set after any
// change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar/notification_service.h"
#include "app/calendar/reminder.h"
#include "app/core/local_time.h"
#include "app/core/translate.h"

namespace velmora {

// One notification to schedule, built afresh from a reminder.
struct NotificationRequest {
  std::string title;
  std::string body;
  std::string repeat;
  int hour = 9;
  int minute = 0;
  std::string dateISO;  // the reminder's date, as stored

  friend bool operator==(const NotificationRequest&, const NotificationRequest&) = default;
};

// The request of a reminder whose notify is on; nothing for one that is off.
std::optional<NotificationRequest> notificationRequest(const Reminder& reminder,
                                                      std::string_view untitled);
// The requests of the reminders whose notify is on, in list order. An empty title becomes
// `untitled`; a time that is missing or not HH:MM rings at 09:00.
std::vector<NotificationRequest> notificationRequests(const std::vector<Reminder>& reminders,
                                                      std::string_view untitled);

// When a request rings: daily, weekly, monthly and yearly by their fields (a missing or
// malformed date gives weekday 1, day 1, or today for yearly); any other repeat rings once
// at the date and time, and not at all without a date or when that moment is not after
// `nowMs`.
std::optional<NotificationTrigger> notificationTrigger(const NotificationRequest& request,
                                                       int64_t nowMs, const LocalTime& localTime);

// Gives the service the notifications of `reminders` in list order, in place of the
// reminders' earlier ones, as many as the desktop keeps (the prayer timer's end keeps its
// place). Untitled reminders are titled calendar.newReminder by `t`.
void rescheduleNotifications(const std::vector<Reminder>& reminders, const Translator& t,
                             NotificationService& service, int64_t nowMs,
                             const LocalTime& localTime);

// Whether a reminder that notifies has no title of its own, so that its notification
// speaks the interface language.
bool anyUntitledNotifies(const std::vector<Reminder>& reminders);

}  // namespace velmora
