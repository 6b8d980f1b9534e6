#pragma once
// The desktop's notifications: DesktopNotification, one notification the desktop host rings,
// and NotificationService, where the page keeps the whole set it rings: the running prayer
// timer's end first, then the reminders'.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The most notifications the desktop keeps; those after it in the set are not sent.
inline constexpr std::size_t MAX_DESKTOP_NOTIFICATIONS = 500;

// When a notification rings: once at a moment, or by a repeat at a wall-clock time. Only the
// fields of its type are meaningful.
enum class TriggerType : uint8_t { date, daily, weekly, monthly, yearly };

// The types by name, as a trigger is written in a message to the desktop host.
struct TriggerTypeName {
  TriggerType type;
  std::string_view name;
};
inline constexpr std::array<TriggerTypeName, 5> TRIGGER_TYPE_NAMES = {{
    {TriggerType::date, "date"},
    {TriggerType::daily, "daily"},
    {TriggerType::weekly, "weekly"},
    {TriggerType::monthly, "monthly"},
    {TriggerType::yearly, "yearly"},
}};
std::string_view triggerTypeName(TriggerType type);
std::optional<TriggerType> triggerTypeNamed(std::string_view name);

struct NotificationTrigger {
  TriggerType type = TriggerType::date;
  int64_t date = 0;  // date: the instant, milliseconds since the epoch
  int month = 0;     // yearly: 1 … 12
  int day = 0;       // monthly, yearly: day of month
  int weekday = 0;   // weekly: 1 = Sunday … 7 = Saturday
  int hour = 0;      // daily, weekly, monthly, yearly
  int minute = 0;

  friend constexpr bool operator==(const NotificationTrigger&, const NotificationTrigger&) = default;
};

// One notification the desktop rings.
struct DesktopNotification {
  std::string title;
  std::string body;
  NotificationTrigger trigger;
  bool onlyWhenAway = false;  // shown only while the window is not the active one

  friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// The set the desktop rings, in two parts that change apart: a change of the reminders
// leaves the timer's end as it was, and the other way round.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // Whether the session shows notifications; false until that is known, and where there is
  // no desktop host.
  virtual bool allowed() const = 0;
  // The reminders' notifications, in list order, in place of their earlier ones.
  virtual void setReminderNotifications(std::vector<DesktopNotification> notifications) = 0;
  // The running timer's end, or none, in place of the earlier one.
  virtual void setTimerNotification(std::optional<DesktopNotification> notification) = 0;
};

}  // namespace velmora
