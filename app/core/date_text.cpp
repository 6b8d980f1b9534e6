#include "app/core/date_text.h"

namespace velmora {
namespace {

// The value of a run of decimal digits, or nothing when any character is not a digit.
std::optional<int> parseDigits(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (const char character : digits) {
    if (character < '0' || character > '9') return std::nullopt;
    value = value * 10 + (character - '0');
  }
  return value;
}

void appendPadded(std::string& text, long long value, int width) {
  const std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) text.append(width - digits.size(), '0');
  text += digits;
}

}  // namespace

std::string twoDigits(long long value) {
  std::string digits;
  appendPadded(digits, value, 2);
  return digits;
}

std::string formatDayDigits(CivilDay day, char separator) {
  std::string text;
  appendPadded(text, day.year, 4);
  text += separator;
  appendPadded(text, day.month + 1, 2);
  text += separator;
  appendPadded(text, day.day, 2);
  return text;
}

std::string formatIsoDate(CivilDay day) { return formatDayDigits(day, '-'); }

std::optional<CivilDay> parseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = parseDigits(text.substr(0, 4));
  const auto month = parseDigits(text.substr(5, 2));
  const auto day = parseDigits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > daysInMonth(*year, *month - 1)) return std::nullopt;
  return CivilDay{*year, *month - 1, *day};
}

std::string formatClockTime(ClockTime time) {
  std::string text;
  appendPadded(text, time.hour, 2);
  text += ':';
  appendPadded(text, time.minute, 2);
  return text;
}

std::optional<ClockTime> parseClockTime(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon < 1 || colon > 2 || text.size() != colon + 3) {
    return std::nullopt;
  }
  const auto hour = parseDigits(text.substr(0, colon));
  const auto minute = parseDigits(text.substr(colon + 1));
  if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
  return ClockTime{*hour, *minute};
}

}  // namespace velmora
