#pragma once
// The addresses of the maker's privacy and terms pages, opened outside the program.
#include <string_view>

namespace velmora {

struct LegalPageAddresses {
  std::string_view privacy;
  std::string_view terms;
};

inline constexpr LegalPageAddresses legalPageAddresses = {
    .privacy = "https://tamrelin.com/velmora/privacy/",
    .terms = "https://tamrelin.com/velmora/terms/",
};

}  // namespace velmora
