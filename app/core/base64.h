#pragma once
// Base64 (RFC 4648, the standard alphabet, padded, no line breaks): how a picture's bytes
// are kept as text in the page's memory files.
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

std::string base64Encode(std::string_view bytes);

// The bytes of `text`, or nothing when it is not padded Base64 of the standard alphabet.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace velmora
