#include "opener/url_allow_list.h"

#include <algorithm>
#include <array>

namespace velmora::host {
namespace {

// Each pattern is a literal prefix followed by "*" (any text).
constexpr std::array<std::string_view, 4> ALLOWED_PREFIXES{"mailto:", "tel:", "http://",
                                                           "https://"};

// A space, a C0 control or DEL as one byte, or a C1 control (U+0080 … U+009F) as its
// two UTF-8 bytes 0xC2 0x80 … 0xC2 0x9F.
bool holdsSpaceOrControl(std::string_view url) {
  for (size_t at = 0; at < url.size(); ++at) {
    const auto byte = static_cast<unsigned char>(url[at]);
    if (byte <= 0x20 || byte == 0x7F) return true;
    if (byte == 0xC2 && at + 1 < url.size()) {
      const auto next = static_cast<unsigned char>(url[at + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

bool isAllowedUrl(std::string_view url) {
  const bool matches = std::any_of(ALLOWED_PREFIXES.begin(), ALLOWED_PREFIXES.end(),
                                   [url](std::string_view prefix) { return url.starts_with(prefix); });
  return matches && !holdsSpaceOrControl(url);
}

}  // namespace velmora::host
