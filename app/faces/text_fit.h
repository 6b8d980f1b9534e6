#pragma once
// Text helpers of the dial: how wide a character counts, and how a verse is split into
// at most two lines. Texts are UTF-8 and are walked by code point.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// 1 for a wide character (CJK ideographs and punctuation, kana, Hangul, full-width forms),
// 0.5 for any other.
double charWeight(char32_t character);

// One line when the text weighs 18 or less, else two lines cut at the break character
// nearest the middle (or at the middle code point when there is none), never so that the
// second line starts with closing punctuation or a mark that leans on the character before
// it; each line loses its leading whitespace, and nothing else.
std::vector<std::string> splitVerseLines(std::string_view text);

}  // namespace velmora
