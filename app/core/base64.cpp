#include "app/core/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char PAD = '=';
constexpr std::uint8_t NOT_A_DIGIT = 0xff;

// The value of each character, NOT_A_DIGIT for those outside the alphabet.
constexpr std::array<std::uint8_t, 256> DIGIT_VALUES = [] {
  std::array<std::uint8_t, 256> values{};
  values.fill(NOT_A_DIGIT);
  for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
    values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
  }
  return values;
}();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      group = (group << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      out += i <= count ? ALPHABET[(group >> (18 - 6 * i)) & 0x3f] : PAD;
    }
  }
  return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Padding stands only at the very end, in one or two places.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with(PAD) ? 1 : 0;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const std::size_t digits = at + 4 == text.size() ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const std::uint8_t value =
          i < digits ? DIGIT_VALUES[static_cast<unsigned char>(text[at + i])] : 0;
      if (value == NOT_A_DIGIT) return std::nullopt;
      group = (group << 6) | value;
    }
    for (std::size_t i = 0; i + 1 < digits; ++i) {
      out += static_cast<char>((group >> (16 - 8 * i)) & 0xff);
    }
  }
  return out;
}

}  // namespace velmora
