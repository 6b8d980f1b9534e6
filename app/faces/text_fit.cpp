#include "app/faces/text_fit.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/faces/utf8.h"

namespace velmora {
namespace {

constexpr double ONE_LINE_WEIGHT = 18;

// Punctuation after which a verse may be cut.
constexpr std::u32string_view CJK_PUNCTUATION = U"，、；：。！？";

// What never starts a line: punctuation that closes what stands before it, and the
// Japanese marks that lean on the character before them (small kana, the long-vowel mark).
constexpr std::u32string_view NO_LINE_START =
    U",.;:!?)]}»›’”…，、；：。！？）」』】〉》〕ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";

// The ranges of characters that take a whole em: Hangul jamo and syllables, kana, the CJK
// ideographs and their punctuation, and the full-width forms.
struct CodeRange {
  char32_t first, last;
};
constexpr CodeRange WIDE_RANGES[] = {
    {0x1100, 0x11FF},   // Hangul jamo
    {0x2E80, 0x2FDF},   // CJK and Kangxi radicals
    {0x3000, 0x303F},   // CJK symbols and punctuation
    {0x3040, 0x30FF},   // hiragana, katakana
    {0x3100, 0x31FF},   // bopomofo, Hangul compatibility jamo, kanbun, katakana extensions
    {0x3200, 0x33FF},   // enclosed and compatibility CJK
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA960, 0xA97F},   // Hangul jamo extended A
    {0xAC00, 0xD7FF},   // Hangul syllables, jamo extended B
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE30, 0xFE4F},   // CJK compatibility forms
    {0xFF00, 0xFFEF},   // full-width forms
    {0x20000, 0x3FFFD}, // CJK extensions B and later
};

bool isWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isBreakCharacter(char32_t c) {
  return c == U' ' || c == 0x3000 || CJK_PUNCTUATION.find(c) != std::u32string_view::npos;
}

bool mayStartLine(char32_t c) { return NO_LINE_START.find(c) == std::u32string_view::npos; }

std::string withoutLeadingWhitespace(std::string_view line) {
  std::size_t offset = 0;
  while (offset < line.size()) {
    std::size_t next = offset;
    if (!isWhitespace(nextCodePoint(line, next))) break;
    offset = next;
  }
  return std::string(line.substr(offset));
}

struct DecodedCharacter {
  char32_t value;
  std::size_t offset;  // of its first byte in the text
};

// Hangul: Korean is cut between words, at its spaces.
bool isHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

// Chinese and Japanese characters, between any two of which a line may end.
bool isIdeographOrKana(char32_t c) { return charWeight(c) == 1 && !isHangul(c) && c != 0x3000; }

// The place nearest the middle among one kind of cut; place 0 is none.
struct NearestCut {
  std::size_t place = 0;
  double distance = std::numeric_limits<double>::infinity();

  void offer(std::size_t at, double fromMiddle) {
    if (fromMiddle < distance) {
      place = at;
      distance = fromMiddle;
    }
  }
};

// Whether the line that would begin at `index` starts, after its whitespace, with a
// character that may start a line ("; oh !" may not).
bool startsLineWell(const std::vector<DecodedCharacter>& characters, std::size_t index) {
  while (index < characters.size() && isWhitespace(characters[index].value)) ++index;
  return index == characters.size() || mayStartLine(characters[index].value);
}

}  // namespace

double charWeight(char32_t c) {
  for (const CodeRange& range : WIDE_RANGES) {
    if (c >= range.first && c <= range.last) return 1;
  }
  return 0.5;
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
  // total (of equally near ones the first), where no line starts badly. Chinese and
  // Japanese may also be cut between any two of their characters: that cut is taken when
  // no break lies in the middle third. The last character is never a break.
  const double target = weight / 2;
  const std::size_t count = characters.size();
  NearestCut atBreak, betweenIdeographs;
  double sum = 0;
  for (std::size_t c = 0; c + 1 < count; ++c) {
    sum += charWeight(characters[c].value);
    if (!startsLineWell(characters, c + 1)) continue;
    const double distance = std::abs(sum - target);
    if (isBreakCharacter(characters[c].value)) {
      atBreak.offer(c + 1, distance);
    } else if (isIdeographOrKana(characters[c].value) && isIdeographOrKana(characters[c + 1].value)) {
      betweenIdeographs.offer(c + 1, distance);
    }
  }
  const bool breakInMiddleThird = atBreak.place != 0 && atBreak.distance <= weight / 6;
  std::size_t cut = breakInMiddleThird || betweenIdeographs.distance >= atBreak.distance
                        ? atBreak.place
                        : betweenIdeographs.place;
  if (cut == 0) {
    // No break: the middle code point, moved on past anything that may not start a line.
    cut = (count + 1) / 2;
    while (cut < count && !mayStartLine(characters[cut].value)) ++cut;
    if (cut == count) cut = (count + 1) / 2;  // nothing but such marks: the middle after all
  }

  const std::size_t cutOffset = characters[cut].offset;
  return {withoutLeadingWhitespace(text.substr(0, cutOffset)), withoutLeadingWhitespace(text.substr(cutOffset))};
}

}  // namespace velmora
