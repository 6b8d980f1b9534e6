#pragma once
// The notifications the host rings for the page: the schedule as the page's message
// gives it, and which of them ring when. The page sends its whole set after every change,
// and the set replaces the host's, so nothing is scheduled twice.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/calendar/notification_service.h"
#include "app/core/local_time.h"

namespace velmora::host {

// One notification to ring.
struct Ringing {
  std::string title;
  std::string body;
  NotificationTrigger trigger;  // a date, or a repeating trigger
  bool onlyWhenAway = false;    // shown only when the window is not the active one
  int64_t lastRungMs = 0;       // rings only after this moment
  // The moment of its trigger it last rang for, which never rings twice, even when the clock
  // is set back over it.
  std::optional<int64_t> rangForMs;

  friend bool operator==(const Ringing&, const Ringing&) = default;
};

// More than this many notifications in a message keep the first ones.
inline constexpr std::size_t MAX_RINGINGS = MAX_DESKTOP_NOTIFICATIONS;
// A title or body longer than this is cut at the last whole character within it.
inline constexpr std::size_t MAX_NOTIFICATION_TEXT_BYTES = 500;

// The notifications of a message {"notifications": [{title, body, onlyWhenAway, trigger:
// {type, date, hour, minute, weekday, day, month}}, …]}, or why it cannot be read (any
// notification that cannot be read refuses the whole message). Control characters in the
// texts become spaces.
std::variant<std::vector<Ringing>, std::string> readSchedule(const nlohmann::json& message);

class RingingSchedule {
 public:
  // Replaces the whole schedule. Nothing rings for a moment before `nowMs`: a date
  // already past is dropped, and a repeating notification rings next after now.
  void replace(std::vector<Ringing> ringings, int64_t nowMs);
  // The earliest moment at which something rings, in the zone of `localTime`.
  std::optional<int64_t> nextMoment(const LocalTime& localTime) const;
  // What rings at or before `nowMs`, each once however many of its moments have passed
  // (after a suspend, say); a notification on a date then leaves the schedule. A clock set
  // back before a notification's last ringing (or its scheduling) counts again from `nowMs`,
  // so the moments the clock now shows again ring, except the one that last rang.
  std::vector<Ringing> takeDue(int64_t nowMs, const LocalTime& localTime);
  std::size_t size() const { return ringings_.size(); }

 private:
  std::vector<Ringing> ringings_;
};

}  // namespace velmora::host
