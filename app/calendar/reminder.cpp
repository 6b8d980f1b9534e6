#include "app/calendar/reminder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace velmora {
namespace {

// The text members of the stored form, and the field each fills.
struct TextMember {
  std::string_view name;
  std::string Reminder::*field;
};
constexpr std::array<TextMember, 5> TEXT_MEMBERS = {{{"id", &Reminder::id},
                                                     {"title", &Reminder::title},
                                                     {"date", &Reminder::date},
                                                     {"time", &Reminder::time},
                                                     {"repeat", &Reminder::repeat}}};
constexpr std::string_view NOTIFY_MEMBER = "notify";

}  // namespace

std::string reminderId(int64_t creationMs) {
  constexpr std::string_view DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz";
  const bool negative = creationMs < 0;
  uint64_t rest =
      negative ? 0 - static_cast<uint64_t>(creationMs) : static_cast<uint64_t>(creationMs);
  std::string id;
  do {
    id += DIGITS[rest % 36];
    rest /= 36;
  } while (rest != 0);
  if (negative) id += '-';
  std::reverse(id.begin(), id.end());
  return id;
}

bool repeats(std::string_view repeat) {
  return repeat != REPEAT_KINDS.front() &&
         std::find(REPEAT_KINDS.begin(), REPEAT_KINDS.end(), repeat) != REPEAT_KINDS.end();
}

void writeReminder(JsonWriter& json, const Reminder& reminder) {
  if (reminder.stored) {
    json.raw(*reminder.stored);
    return;
  }
  json.beginObject();
  json.key("date").text(reminder.date);
  json.key("id").text(reminder.id);
  json.key("notify").boolean(reminder.notify);
  json.key("repeat").text(reminder.repeat);
  json.key("time").text(reminder.time);
  json.key("title").text(reminder.title);
  json.endObject();
}

Reminder readReminder(const JsonValue& json) {
  Reminder reminder;
  reminder.time.clear();
  reminder.stored = std::string(json.raw());
  // One pass over the members (a long stored list is read at every start); of a repeated
  // name the last counts.
  std::array<std::optional<JsonValue>, TEXT_MEMBERS.size()> texts;
  std::optional<JsonValue> notify;
  for (const auto& [name, value] : json.members()) {
    if (name == NOTIFY_MEMBER) notify = value;
    for (std::size_t index = 0; index < TEXT_MEMBERS.size(); ++index) {
      if (name == TEXT_MEMBERS[index].name) texts[index] = value;
    }
  }
  for (std::size_t index = 0; index < TEXT_MEMBERS.size(); ++index) {
    if (auto text = texts[index] ? texts[index]->text() : std::nullopt) {
      reminder.*TEXT_MEMBERS[index].field = *std::move(text);
    }
  }
  if (const auto on = notify ? notify->boolean() : std::nullopt) reminder.notify = *on;
  return reminder;
}

namespace {

// What is kept of a stored element that is not JSON: its text, shown on no day and never
// rung.
Reminder unreadableReminder(std::string_view text) {
  Reminder reminder;
  reminder.time.clear();
  reminder.notify = false;
  reminder.stored = std::string(text);
  return reminder;
}

constexpr std::string_view STORED_ID_PREFIX = "stored-";

std::string storedId(std::size_t number) {
  std::string id(STORED_ID_PREFIX);
  id += std::to_string(number);
  return id;
}

// The number of an id as storedId writes it, or nothing.
std::optional<std::size_t> storedIdNumber(std::string_view id) {
  if (!id.starts_with(STORED_ID_PREFIX)) return std::nullopt;
  id.remove_prefix(STORED_ID_PREFIX.size());
  if (id.empty() || (id.size() > 1 && id.front() == '0')) return std::nullopt;
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  return number;
}

// The numbers below a limit, each pointing towards the smallest free number at or above it
// (the limit itself is always free), shortened as they are followed: a long run of taken
// numbers is crossed once, not once for each record that looks for a free one.
class FreeNumbers {
 public:
  explicit FreeNumbers(std::size_t limit) : next_(limit + 1) {
    std::iota(next_.begin(), next_.end(), std::size_t{0});
  }
  void take(std::size_t number) {
    if (number + 1 < next_.size()) next_[number] = number + 1;
  }
  std::size_t firstFreeFrom(std::size_t number) {
    std::size_t free = number;
    while (next_[free] != free) free = next_[free];
    while (next_[number] != free) number = std::exchange(next_[number], free);
    return free;
  }

 private:
  std::vector<std::size_t> next_;
};

}  // namespace

std::vector<Reminder> readReminders(const std::vector<std::string_view>& stored) {
  std::vector<Reminder> reminders;
  reminders.reserve(stored.size());
  for (const std::string_view text : stored) {
    // Each document goes as soon as its reminder is read: a long list holds one at a time.
    const std::optional<JsonDocument> element = JsonDocument::parse(text, RawControls::taken);
    reminders.push_back(element ? readReminder(element->root()) : unreadableReminder(text));
  }
  giveEachItsOwnId(reminders);
  return reminders;
}

void giveEachItsOwnId(std::vector<Reminder>& reminders) {
  // Every place finds a free number below twice the count: at most that many are taken.
  FreeNumbers free(2 * reminders.size());
  std::set<std::string_view> taken;
  std::vector<bool> keeps(reminders.size());
  for (std::size_t place = 0; place < reminders.size(); ++place) {
    const std::string& id = reminders[place].id;
    keeps[place] = !id.empty() && taken.insert(id).second;
    if (const auto number = keeps[place] ? storedIdNumber(id) : std::nullopt) free.take(*number);
  }
  for (std::size_t place = 0; place < reminders.size(); ++place) {
    if (keeps[place]) continue;
    const std::size_t number = free.firstFreeFrom(place);
    free.take(number);
    reminders[place].id = storedId(number);
  }
}

}  // namespace velmora
