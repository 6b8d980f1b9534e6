#include "opener/navigation_policy.h"

#include "assets/page_origin.h"
#include "opener/url_allow_list.h"

namespace velmora::host {

NavigationDecision decideNavigation(const Navigation& navigation, std::string_view pageOrigin) {
  const std::string_view url = navigation.url;
  if (navigation.kind != NavigationKind::NewWindow && isOnPageOrigin(url, pageOrigin)) {
    return NavigationDecision::Follow;
  }
  if (url.starts_with("blob:")) return NavigationDecision::Download;
  if (navigation.startedBy == NavigationStarter::User && isAllowedUrl(url)) {
    return NavigationDecision::OpenWithDefault;
  }
  return NavigationDecision::Ignore;
}

}  // namespace velmora::host
