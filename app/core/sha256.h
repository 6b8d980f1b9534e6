#pragma once
// SHA-256 (FIPS 180-4): how the page checks a file it fetched against the hash in its name.
#include <string>
#include <string_view>

namespace velmora {

// The SHA-256 digest of `bytes`, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace velmora
