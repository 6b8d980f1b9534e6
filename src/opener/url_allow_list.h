#pragma once
// The addresses the page may hand to the desktop's default handler.
#include <string_view>

namespace velmora::host {

// True when `url` matches one of "mailto:*", "tel:*", "http://*", "https://*"
// (compared exactly: no trimming, no case folding).
bool isAllowedUrl(std::string_view url);

}  // namespace velmora::host
