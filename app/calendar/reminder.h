#pragma once
// Reminder: a dated note of the user that may ask for a notification, as the store keeps
// it and saves it (JSON under "reminders").
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {

// The repeat kinds in the editor's order; any other value repeats never.
inline constexpr std::array<std::string_view, 5> REPEAT_KINDS = {"none", "daily", "weekly",
                                                                 "monthly", "yearly"};

// One reminder; the defaults are those of a new reminder.
struct Reminder {
  std::string id;              // creation time in milliseconds, base 36
  std::string title;           // trimmed; may be empty after an edit
  std::string date;            // YYYY-MM-DD
  std::string time = "09:00";  // HH:MM
  std::string repeat = "none";
  bool notify = true;

  friend bool operator==(const Reminder&, const Reminder&) = default;
};

// The id of a reminder created at `creationMs`: its decimal value in base 36, lower case.
std::string reminderId(int64_t creationMs);

// The JSON form: an object with id, title, date, time, repeat and notify.
void to_json(nlohmann::json& json, const Reminder& reminder);
// Lenient: a member that is missing or of another type keeps the new reminder's default
// (time "09:00", repeat "none", notify true, empty texts); never throws.
void from_json(const nlohmann::json& json, Reminder& reminder);

// The reminders of a stored JSON array; anything but an array gives none.
std::vector<Reminder> readReminders(const nlohmann::json& stored);

}  // namespace velmora
