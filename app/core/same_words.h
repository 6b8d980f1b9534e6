#pragma once
// Whether two labels say the same words: a label and its English name are shown once, not
// side by side ("Seasons SEASONS", "Winter Winter").
#include <string_view>

namespace velmora {

// The same text with Latin letters compared without case.
bool sameWords(std::string_view first, std::string_view second);

}  // namespace velmora
