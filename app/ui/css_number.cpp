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

}  // namespace

std::string cssNumber(double value) {
  if (!std::isfinite(value)) return "0";
  std::int64_t units =
      std::llround(std::clamp(value, -LARGEST_WRITTEN, LARGEST_WRITTEN) * THOUSANDTHS);
  char text[32];
  char* end = text;
  if (units < 0) {
    *end++ = '-';
    units = -units;
  }
  end = std::to_chars(end, text + sizeof text, units / THOUSANDTHS).ptr;
  std::int64_t fraction = units % THOUSANDTHS;
  if (fraction != 0) {
    *end++ = '.';
    for (std::int64_t digit = THOUSANDTHS / 10; fraction != 0; digit /= 10) {
      *end++ = static_cast<char>('0' + fraction / digit);
      fraction %= digit;
    }
  }
  return std::string(text, end);
}

std::string px(double value) { return cssNumber(value) + "px"; }

}  // namespace velmora
