#pragma once
// Reading UTF-8 one character at a time, for the host's checks of names and paths.
#include <cstddef>
#include <string_view>

namespace velmora::host {

// Length of the valid UTF-8 sequence starting at `at` (no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when it is not one.
size_t validUtf8SequenceLength(std::string_view bytes, size_t at);

// The character of the valid sequence of `length` bytes starting at `at`.
char32_t decodeUtf8Sequence(std::string_view bytes, size_t at, size_t length);

}  // namespace velmora::host
