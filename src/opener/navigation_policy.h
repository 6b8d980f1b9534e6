#pragma once
// What the web view does with a navigation or a request for a new window: the main frame
// never leaves the page, and only what the user started is handed to the desktop.
#include <string_view>

namespace velmora::host {

enum class NavigationDecision {
  Follow,             // the page's own origin
  Download,           // a blob the page offers as a file (the only use of blob addresses)
  OpenWithDefault,    // an allowed address the user asked for: handed to the desktop
  Ignore,             // anything else
};

// Where the navigation would happen: in a frame of the window, or in a new window.
// WebKitGTK 4.1 does not tell a sub-frame's navigation from the main frame's, but it does
// tell whether a user gesture started it: an iframe's own load never counts as the
// user's, so the policy hands on only what the user started.
enum class NavigationKind { Frame, NewWindow };

enum class NavigationStarter { User, Page };

struct Navigation {
  std::string_view url;
  NavigationKind kind;
  NavigationStarter startedBy;
};

NavigationDecision decideNavigation(const Navigation& navigation, std::string_view pageOrigin);

}  // namespace velmora::host
