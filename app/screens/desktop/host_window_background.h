#pragma once
// HostWindowBackground: tells the desktop host the background colour of the theme shown,
// at start and whenever it changes, so that the window shows that colour from its first
// frame on the next start, before the page has drawn. In a browser nobody answers, and
// nothing comes of it.
#include <string>

#include "app/core/subscription.h"
#include "app/store/app_store.h"
#include "app/ui/page_host.h"

namespace velmora {

class HostWindowBackground {
 public:
  HostWindowBackground(AppStore& store, PageHost& host);

 private:
  void tell();

  AppStore& store_;
  PageHost& host_;
  std::string told_;  // the colour last told
  Subscription themeChanges_;
};

}  // namespace velmora
