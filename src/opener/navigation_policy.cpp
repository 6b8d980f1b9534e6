#include "opener/navigation_policy.h"

#include "opener/url_allow_list.h"

namespace velmora::host {

NavigationDecision decideNavigation(std::string_view url, std::string_view pageOrigin,
                                    NavigationKind kind) {
  const bool samePage = url.starts_with(pageOrigin) &&
                        (url.size() == pageOrigin.size() || url[pageOrigin.size()] == '/');
  if (kind == NavigationKind::MainFrame && samePage) return NavigationDecision::Follow;
  if (url.starts_with("blob:")) return NavigationDecision::Download;
  if (isAllowedUrl(url)) return NavigationDecision::OpenWithDefault;
  return NavigationDecision::Ignore;
}

}  // namespace velmora::host
