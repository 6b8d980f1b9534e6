#include "notifications/ringing_schedule.h"

#include "app/calendar/notification_times.h"
#include "text/utf8.h"

namespace velmora::host {
namespace {

using json = nlohmann::json;

// The largest any field of a trigger can be (a minute); the trigger's own rules refuse
// what its type cannot have.
constexpr int64_t LARGEST_FIELD = 59;

bool isControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// The text with control characters as spaces, cut at a character boundary.
std::string plainText(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t valid = validUtf8SequenceLength(text, at);
    const std::size_t length = valid > 0 ? valid : 1;
    if (plain.size() + length > MAX_NOTIFICATION_TEXT_BYTES) break;
    if (valid == 0 || isControl(decodeUtf8Sequence(text, at, length))) {
      plain += ' ';
    } else {
      plain.append(text, at, length);
    }
    at += length;
  }
  return plain;
}

// A whole number member of `object` (0 when it is absent).
std::optional<int64_t> wholeNumber(const json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end()) return 0;
  if (!member->is_number_integer()) return std::nullopt;
  return member->get<int64_t>();
}

std::optional<NotificationTrigger> readTrigger(const json& object) {
  if (!object.is_object()) return std::nullopt;
  const auto typeName = object.find("type");
  if (typeName == object.end() || !typeName->is_string()) return std::nullopt;
  const std::optional<TriggerType> type = triggerTypeNamed(typeName->get<std::string>());
  if (!type) return std::nullopt;
  NotificationTrigger trigger;
  trigger.type = *type;
  int* fields[] = {&trigger.hour, &trigger.minute, &trigger.weekday, &trigger.day, &trigger.month};
  const char* names[] = {"hour", "minute", "weekday", "day", "month"};
  for (std::size_t index = 0; index < std::size(fields); ++index) {
    const std::optional<int64_t> value = wholeNumber(object, names[index]);
    if (!value || *value < 0 || *value > LARGEST_FIELD) return std::nullopt;
    *fields[index] = static_cast<int>(*value);
  }
  const std::optional<int64_t> date = wholeNumber(object, "date");
  if (!date) return std::nullopt;
  trigger.date = *date;
  return trigger;
}

std::optional<Ringing> readRinging(const json& object) {
  if (!object.is_object()) return std::nullopt;
  const auto title = object.find("title");
  const auto body = object.find("body");
  const auto away = object.find("onlyWhenAway");
  if (title == object.end() || !title->is_string()) return std::nullopt;
  if (body != object.end() && !body->is_string()) return std::nullopt;
  if (away != object.end() && !away->is_boolean()) return std::nullopt;
  const auto trigger = object.find("trigger");
  if (trigger == object.end()) return std::nullopt;
  std::optional<NotificationTrigger> read = readTrigger(*trigger);
  if (!read) return std::nullopt;
  Ringing ringing;
  ringing.title = plainText(title->get<std::string>());
  ringing.body = body == object.end() ? "" : plainText(body->get<std::string>());
  ringing.onlyWhenAway = away != object.end() && away->get<bool>();
  ringing.trigger = *read;
  return ringing;
}

// The clock was set back before the notification's last ringing: its next moment counts
// from the present, but the moment it rang for last stays rung.
void countFromPresent(Ringing& ringing, int64_t nowMs, const LocalTime& localTime) {
  const bool rangForNext =
      ringing.rangForMs && nextRinging(ringing.trigger, nowMs, localTime) == ringing.rangForMs;
  ringing.lastRungMs = rangForNext ? *ringing.rangForMs : nowMs;
}

}  // namespace

std::variant<std::vector<Ringing>, std::string> readSchedule(const json& message) {
  const auto list = message.find("notifications");
  if (list == message.end() || !list->is_array()) return std::string("the schedule needs its notifications");
  std::vector<Ringing> ringings;
  for (const json& each : *list) {
    if (ringings.size() == MAX_RINGINGS) break;
    std::optional<Ringing> ringing = readRinging(each);
    if (!ringing) return std::string("a notification of the schedule cannot be read");
    ringings.push_back(std::move(*ringing));
  }
  return ringings;
}

void RingingSchedule::replace(std::vector<Ringing> ringings, int64_t nowMs) {
  std::erase_if(ringings, [nowMs](const Ringing& ringing) {
    return ringing.trigger.type == TriggerType::date && ringing.trigger.date <= nowMs;
  });
  for (Ringing& ringing : ringings) ringing.lastRungMs = nowMs;
  ringings_ = std::move(ringings);
}

std::optional<int64_t> RingingSchedule::nextMoment(const LocalTime& localTime) const {
  std::optional<int64_t> earliest;
  for (const Ringing& ringing : ringings_) {
    const std::optional<int64_t> next = nextRinging(ringing.trigger, ringing.lastRungMs, localTime);
    if (next && (!earliest || *next < *earliest)) earliest = next;
  }
  return earliest;
}

std::vector<Ringing> RingingSchedule::takeDue(int64_t nowMs, const LocalTime& localTime) {
  std::vector<Ringing> due;
  for (Ringing& ringing : ringings_) {
    if (nowMs < ringing.lastRungMs) countFromPresent(ringing, nowMs, localTime);
    const std::optional<int64_t> next = nextRinging(ringing.trigger, ringing.lastRungMs, localTime);
    if (!next || *next > nowMs) continue;
    ringing.lastRungMs = nowMs;
    ringing.rangForMs = next;
    due.push_back(ringing);
  }
  std::erase_if(ringings_, [nowMs](const Ringing& ringing) {
    return ringing.trigger.type == TriggerType::date && ringing.trigger.date <= nowMs;
  });
  return due;
}

}  // namespace velmora::host
