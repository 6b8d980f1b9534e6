#pragma once
// Which addresses belong to the page's own origin (scheme://host): the only addresses the
// page's scheme answers and the main frame may follow.
#include <string_view>

namespace velmora::host {

// True when `url` is `origin` itself or continues it with a path, query or fragment;
// another host, a port, a user name or a longer host name ("velmora://apple") is not.
bool isOnPageOrigin(std::string_view url, std::string_view origin);

}  // namespace velmora::host
