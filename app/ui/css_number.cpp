#include "app/ui/css_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

constexpr std::int64_t THOUSANDTHS = 1000;
// Far beyond any length on a screen, and small enough that scaling never overflows.
constexpr double LARGEST_WRITTEN = 1e12;

void appendInteger(std::string& out, std::int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

}  // namespace

std::string cssNumber(double value) {
  if (!std::isfinite(value)) return "0";
  std::int64_t units =
      std::llround(std::clamp(value, -LARGEST_WRITTEN, LARGEST_WRITTEN) * THOUSANDTHS);
  std::string text;
  if (units < 0) {
    text += '-';
    units = -units;
  }
  appendInteger(text, units / THOUSANDTHS);
  std::int64_t fraction = units % THOUSANDTHS;
  if (fraction != 0) {
    text += '.';
    for (std::int64_t digit = THOUSANDTHS / 10; fraction != 0; digit /= 10) {
      text += static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  return text;
}

std::string px(double value) { return cssNumber(value) + "px"; }

}  // namespace velmora
