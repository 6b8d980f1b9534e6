#include "app/calendar/reminder.h"

#include <algorithm>
#include <set>

namespace velmora {
namespace {

void readText(const JsonValue& json, std::string_view name, std::string& target) {
  const auto found = json.member(name);
  if (auto text = found ? found->text() : std::nullopt) target = *std::move(text);
}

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
  readText(json, "id", reminder.id);
  readText(json, "title", reminder.title);
  readText(json, "date", reminder.date);
  readText(json, "time", reminder.time);
  readText(json, "repeat", reminder.repeat);
  const auto notify = json.member("notify");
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

std::string storedId(std::size_t number) {
  std::string id = "stored-";
  id += std::to_string(number);
  return id;
}

}  // namespace

std::vector<Reminder> readReminders(const std::vector<JsonElement>& stored) {
  std::vector<Reminder> reminders;
  reminders.reserve(stored.size());
  for (const JsonElement& element : stored) {
    reminders.push_back(element.document ? readReminder(element.document->root())
                                         : unreadableReminder(element.raw));
  }
  giveEachItsOwnId(reminders);
  return reminders;
}

void giveEachItsOwnId(std::vector<Reminder>& reminders) {
  std::set<std::string> taken;
  std::vector<bool> keeps(reminders.size());
  for (std::size_t place = 0; place < reminders.size(); ++place) {
    const std::string& id = reminders[place].id;
    keeps[place] = !id.empty() && taken.insert(id).second;
  }
  for (std::size_t place = 0; place < reminders.size(); ++place) {
    if (keeps[place]) continue;
    std::size_t number = place;
    while (taken.count(storedId(number))) ++number;
    reminders[place].id = storedId(number);
    taken.insert(reminders[place].id);
  }
}

}  // namespace velmora
