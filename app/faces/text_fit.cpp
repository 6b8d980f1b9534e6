#include "app/faces/text_fit.h"

#include <cmath>
#include <limits>

#include "app/faces/utf8.h"

namespace velmora {
namespace {

constexpr double ONE_LINE_WEIGHT = 18;

// Punctuation after which a verse may be cut, and which never starts a line.
constexpr std::u32string_view CJK_PUNCTUATION = U"，、；：。！？";

bool isWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isBreakCharacter(char32_t c) {
  return c == U' ' || c == 0x3000 || CJK_PUNCTUATION.find(c) != std::u32string_view::npos;
}

bool isLeadingTrim(char32_t c) {
  return isWhitespace(c) || CJK_PUNCTUATION.find(c) != std::u32string_view::npos;
}

std::string withoutLeadingTrim(std::string_view line) {
  std::size_t offset = 0;
  while (offset < line.size()) {
    std::size_t next = offset;
    if (!isLeadingTrim(nextCodePoint(line, next))) break;
    offset = next;
  }
  return std::string(line.substr(offset));
}

struct DecodedCharacter {
  char32_t value;
  std::size_t offset;  // of its first byte in the text
};

}  // namespace

double charWeight(char32_t c) {
  const bool wide = (c >= 0x3000 && c <= 0x303F) || (c >= 0x4E00 && c <= 0x9FFF) ||
                    (c >= 0xFF00 && c <= 0xFFEF);
  return wide ? 1 : 0.5;
}

std::vector<std::string> splitVerseLines(std::string_view text) {
  std::vector<DecodedCharacter> characters;
  double weight = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t value = nextCodePoint(text, offset);
    characters.push_back({value, start});
    weight += charWeight(value);
  }
  if (weight <= ONE_LINE_WEIGHT) return {std::string(text)};

  // The cut goes after the break character whose running weight is nearest half the
  // total; of equally near ones the first wins. The last character is never a break.
  const double target = weight / 2;
  const std::size_t count = characters.size();
  double best = std::numeric_limits<double>::infinity();
  std::size_t cut = 0;
  double sum = 0;
  for (std::size_t c = 0; c + 1 < count; ++c) {
    sum += charWeight(characters[c].value);
    if (!isBreakCharacter(characters[c].value)) continue;
    const double distance = std::abs(sum - target);
    if (distance < best) {
      best = distance;
      cut = c + 1;
    }
  }
  if (cut == 0) cut = (count + 1) / 2;

  const std::size_t cutOffset = characters[cut].offset;
  return {withoutLeadingTrim(text.substr(0, cutOffset)), withoutLeadingTrim(text.substr(cutOffset))};
}

}  // namespace velmora
