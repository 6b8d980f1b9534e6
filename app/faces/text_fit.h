#pragma once
// Text helpers of the dial: how wide a character counts, and how a verse is split into
// at most two lines. Texts are UTF-8 and are walked by code point.
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// 1 for a wide (CJK) character, 0.5 for any other.
double charWeight(char32_t character);

// One line when the text weighs 18 or less, else two lines cut at the break character
// nearest the middle (or at the middle code point when there is none); each line loses
// leading whitespace and leading CJK punctuation. Lines are never shortened.
std::vector<std::string> splitVerseLines(std::string_view text);

}  // namespace velmora
