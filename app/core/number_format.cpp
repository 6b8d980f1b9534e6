#include "app/core/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

constexpr std::array<std::int64_t, 7> POWERS_OF_TEN{1, 10, 100, 1000, 10000, 100000, 1000000};

// Far beyond any canvas coordinate, and small enough that scaling never overflows.
constexpr double LARGEST_WRITTEN = 1e12;

int clampDecimals(int decimals) { return std::clamp(decimals, 0, 6); }

// The value as a whole number of units of 10^-decimals.
std::int64_t scaledUnits(double value, int decimals) {
  if (!std::isfinite(value)) return 0;
  value = std::clamp(value, -LARGEST_WRITTEN, LARGEST_WRITTEN);
  return std::llround(value * static_cast<double>(POWERS_OF_TEN[decimals]));
}

void appendInteger(std::string& out, std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

}  // namespace

double roundTo(double value, int decimals) {
  decimals = clampDecimals(decimals);
  return static_cast<double>(scaledUnits(value, decimals)) /
         static_cast<double>(POWERS_OF_TEN[decimals]);
}

void appendNumber(std::string& out, double value, int decimals) {
  decimals = clampDecimals(decimals);
  std::int64_t units = scaledUnits(value, decimals);
  if (units < 0) {
    out += '-';
    units = -units;
  }
  const std::int64_t power = POWERS_OF_TEN[decimals];
  appendInteger(out, units / power);
  std::int64_t fraction = units % power;
  if (fraction == 0) return;
  int places = decimals;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --places;
  }
  out += '.';
  char digits[8];
  for (int i = places - 1; i >= 0; --i) {
    digits[i] = static_cast<char>('0' + fraction % 10);
    fraction /= 10;
  }
  out.append(digits, static_cast<std::size_t>(places));
}

std::string formatNumber(double value, int decimals) {
  std::string text;
  appendNumber(text, value, decimals);
  return text;
}

}  // namespace velmora
