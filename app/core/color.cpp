#include "app/core/color.h"

#include <algorithm>
#include <cmath>

#include "app/core/number_format.h"

namespace velmora {
namespace {

std::optional<int> hexDigit(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return std::nullopt;
}

uint8_t mixChannel(uint8_t from, uint8_t to, double fraction) {
  const double mixed = from + (to - from) * fraction;
  return static_cast<uint8_t>(std::clamp(std::floor(mixed + 0.5), 0.0, 255.0));
}

}  // namespace

std::optional<Rgb> parseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint8_t channels[3];
  for (int channel = 0; channel < 3; ++channel) {
    const auto high = hexDigit(text[1 + channel * 2]);
    const auto low = hexDigit(text[2 + channel * 2]);
    if (!high || !low) return std::nullopt;
    channels[channel] = static_cast<uint8_t>(*high * 16 + *low);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

std::string formatHexColor(Rgb color) {
  constexpr std::string_view DIGITS = "0123456789abcdef";
  std::string text = "#";
  for (const uint8_t channel : {color.red, color.green, color.blue}) {
    text += DIGITS[channel / 16];
    text += DIGITS[channel % 16];
  }
  return text;
}

std::string mixColor(std::string_view first, std::string_view second, double fraction) {
  const Rgb from = parseHexColor(first).value_or(Rgb{});
  const Rgb to = parseHexColor(second).value_or(Rgb{});
  return formatHexColor({mixChannel(from.red, to.red, fraction),
                         mixChannel(from.green, to.green, fraction),
                         mixChannel(from.blue, to.blue, fraction)});
}

namespace {

double relativeLuminance(std::string_view color) {
  const Rgb channels = parseHexColor(color).value_or(Rgb{});
  const auto linear = [](std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(channels.red) + 0.7152 * linear(channels.green) +
         0.0722 * linear(channels.blue);
}

}  // namespace

double contrastRatio(std::string_view first, std::string_view second) {
  const double one = relativeLuminance(first), two = relativeLuminance(second);
  return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

std::string withAlpha(std::string_view color, double alpha) {
  const Rgb channels = parseHexColor(color).value_or(Rgb{});
  const double clamped = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
  return "rgba(" + std::to_string(channels.red) + "," + std::to_string(channels.green) + "," +
         std::to_string(channels.blue) + "," + formatNumber(clamped) + ")";
}

}  // namespace velmora
