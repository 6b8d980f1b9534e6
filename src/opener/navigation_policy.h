#pragma once
// What the web view does with a navigation of its main frame or a request for a new
// window: the main frame never leaves the page.
#include <string_view>

namespace velmora::host {

enum class NavigationDecision {
  Follow,             // the page's own origin
  Download,           // a blob the page offers as a file (the only use of blob addresses)
  OpenWithDefault,    // an allowed address: handed to the desktop, the page stays
  Ignore,             // anything else
};

enum class NavigationKind { MainFrame, NewWindow };

NavigationDecision decideNavigation(std::string_view url, std::string_view pageOrigin,
                                    NavigationKind kind);

}  // namespace velmora::host
