#include "opener/url_allow_list.h"

#include <array>

namespace velmora::host {
namespace {

// Each pattern is a literal prefix followed by "*" (any text).
constexpr std::array<std::string_view, 4> ALLOWED_PREFIXES{"mailto:", "tel:", "http://",
                                                           "https://"};

}  // namespace

bool isAllowedUrl(std::string_view url) {
  for (std::string_view prefix : ALLOWED_PREFIXES) {
    if (url.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace velmora::host
