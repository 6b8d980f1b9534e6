#pragma once
// Percent-decoding of request paths.
#include <string>
#include <string_view>

namespace velmora::host {

// Decodes every "%XX" (X a hex digit) into its byte, leaves any other "%" as it is, and
// reads the result as UTF-8: an invalid sequence becomes U+FFFD, so the result is always
// valid UTF-8.
std::string percentDecodeUtf8(std::string_view text);

}  // namespace velmora::host
