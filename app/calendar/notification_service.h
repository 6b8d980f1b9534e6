#pragma once
// NotificationService: the platform's notifications as the program uses them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The channel every notification of the program goes to.
inline constexpr std::string_view NOTIFICATION_CHANNEL = "prayer";

// When a notification rings. Only the fields of its type are meaningful.
enum class TriggerType : uint8_t { date, daily, weekly, monthly, yearly, timeInterval };

// The types by name, as a trigger is written in a message to the desktop host.
struct TriggerTypeName {
  TriggerType type;
  std::string_view name;
};
inline constexpr std::array<TriggerTypeName, 6> TRIGGER_TYPE_NAMES = {{
    {TriggerType::date, "date"},
    {TriggerType::daily, "daily"},
    {TriggerType::weekly, "weekly"},
    {TriggerType::monthly, "monthly"},
    {TriggerType::yearly, "yearly"},
    {TriggerType::timeInterval, "timeInterval"},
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
  int64_t seconds = 0;  // timeInterval: whole seconds, at least 1
  std::string_view channelId = NOTIFICATION_CHANNEL;

  friend constexpr bool operator==(const NotificationTrigger&, const NotificationTrigger&) = default;
};

// What a notification shows; an empty sound is none.
struct NotificationContent {
  std::string title;
  std::string body;
  std::string sound;
};

// The answer to a permission question.
struct NotificationPermission {
  std::string status;  // "granted", "denied", "undetermined" …
  bool granted = false;
};

// Each call answers whether it worked: a platform without notifications, or one that
// refuses, fails by its answer, never by throwing.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  // The permission, or nothing when the service could not answer.
  virtual std::optional<NotificationPermission> getPermission() = 0;
  virtual std::optional<NotificationPermission> requestPermission() = 0;
  // Whether every scheduled notification is cancelled.
  virtual bool cancelAllScheduled() = 0;
  // The identifier of the scheduled notification, or nothing when it could not be scheduled.
  virtual std::optional<std::string> schedule(const NotificationContent& content,
                                              const NotificationTrigger& trigger) = 0;
  // Whether the notification is cancelled (or was not scheduled); false when it may still ring.
  virtual bool cancel(std::string_view identifier) = 0;
};

// Whether notifications are allowed: asks for the permission, and requests it only when it
// is not granted. A service that fails counts as a refusal.
bool ensurePermission(NotificationService& service);

}  // namespace velmora
