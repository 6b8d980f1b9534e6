#pragma once
// The addresses the page may hand to the desktop's default handler.
#include <string_view>

namespace velmora::host {

// True when `url` matches one of "mailto:*", "tel:*", "http://*", "https://*"
// (compared exactly: no trimming, no case folding) and holds no space and no control
// character (C0, DEL or C1): a handler would see such an address cut short or split.
bool isAllowedUrl(std::string_view url);

}  // namespace velmora::host
