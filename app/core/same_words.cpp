#include "app/core/same_words.h"

#include <algorithm>

namespace velmora {
namespace {

char lowerCase(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

bool sameWords(std::string_view first, std::string_view second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](char a, char b) { return lowerCase(a) == lowerCase(b); });
}

}  // namespace velmora
