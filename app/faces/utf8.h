#pragma once
// Walking UTF-8 text by code point (texts are measured by code point, not by byte).
#include <cstddef>
#include <string_view>

namespace velmora {

// The code point that starts at byte `offset` of `text`; moves `offset` past it. A byte
// that does not start a well-formed sequence reads as U+FFFD and moves one byte on, so
// any input is walked to its end.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);

}  // namespace velmora
