#pragma once
// Reminder: a dated note of the user that may ask for a notification, as the store keeps
// it and saves it (JSON under "reminders").
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/json_reader.h"
#include "app/core/json_writer.h"

namespace velmora {

// The repeat kinds in the editor's order; any other value repeats never.
inline constexpr std::array<std::string_view, 5> REPEAT_KINDS = {"none", "daily", "weekly",
                                                                 "monthly", "yearly"};

// One reminder; the defaults are those of a new reminder.
struct Reminder {
  std::string id;              // creation time in milliseconds, base 36
  std::string title;           // trimmed; may be empty after an edit
  std::string date;            // YYYY-MM-DD
  std::string time = "09:00";  // HH:MM; empty when a stored record had none
  std::string repeat = "none";
  bool notify = true;
  // The record's JSON text as it was read from storage, written back as it is until the
  // reminder is changed (nothing for a reminder made here): odd records lose nothing by
  // being shown.
  std::optional<std::string> stored{};

  // Equal when they show and ring alike; the stored form is not compared.
  friend bool operator==(const Reminder& first, const Reminder& second) {
    return first.id == second.id && first.title == second.title && first.date == second.date &&
           first.time == second.time && first.repeat == second.repeat &&
           first.notify == second.notify;
  }
};

// Whether `repeat` is one of REPEAT_KINDS other than "none" (an unknown kind repeats never).
bool repeats(std::string_view repeat);

// The id of a reminder created at `creationMs`: its decimal value in base 36, lower case.
std::string reminderId(int64_t creationMs);

// The JSON form: an object with date, id, notify, repeat, time and title; a reminder read
// from storage and not changed since is written as it was read.
void writeReminder(JsonWriter& json, const Reminder& reminder);
// Lenient: a member that is missing or of another type keeps the new reminder's default
// (repeat "none", notify true, empty texts), except the time, which stays empty. The
// record's text is kept in `stored`.
Reminder readReminder(const JsonValue& json);

// The reminders of a stored array's element texts (splitJsonArray), each read alone and
// given an id of its own (giveEachItsOwnId). An element that is not JSON is kept as its text
// alone: shown on no day, never rung, and written back as it was, so that one damaged record
// costs no other.
std::vector<Reminder> readReminders(const std::vector<std::string_view>& stored);

// Gives a record whose id is missing, empty or an earlier record's an id of its own
// ("stored-<place>", or the next free number when that is taken) for as long as it is kept,
// so that editing or deleting one reminder touches no other. The id is saved only once the
// reminder is changed. Linear in the number of reminders.
void giveEachItsOwnId(std::vector<Reminder>& reminders);

}  // namespace velmora
