#include "app/calendar/reminder.h"

#include <algorithm>

namespace velmora {
namespace {

void readText(const nlohmann::json& json, const char* name, std::string& target) {
  const auto found = json.find(name);
  if (found != json.end() && found->is_string()) target = found->get<std::string>();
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

void to_json(nlohmann::json& json, const Reminder& reminder) {
  if (reminder.stored) {
    json = *reminder.stored;
    return;
  }
  json = nlohmann::json{{"id", reminder.id},         {"title", reminder.title},
                        {"date", reminder.date},     {"time", reminder.time},
                        {"repeat", reminder.repeat}, {"notify", reminder.notify}};
}

void from_json(const nlohmann::json& json, Reminder& reminder) {
  reminder = Reminder{};
  reminder.time.clear();
  reminder.stored = json;
  if (!json.is_object()) return;
  readText(json, "id", reminder.id);
  readText(json, "title", reminder.title);
  readText(json, "date", reminder.date);
  readText(json, "time", reminder.time);
  readText(json, "repeat", reminder.repeat);
  const auto notify = json.find("notify");
  if (notify != json.end() && notify->is_boolean()) reminder.notify = notify->get<bool>();
}

std::vector<Reminder> readReminders(const nlohmann::json& stored) {
  std::vector<Reminder> reminders;
  if (!stored.is_array()) return reminders;
  for (const auto& entry : stored) {
    Reminder reminder;
    from_json(entry, reminder);
    reminders.push_back(std::move(reminder));
  }
  return reminders;
}

}  // namespace velmora
