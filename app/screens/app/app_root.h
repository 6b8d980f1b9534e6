#pragma once
// The top of the interface: the root view that the page mounts, and the router that shows
// one screen at a time with a header bar and a back button on every screen but the main one.
#include "app/screens/app/app_context.h"
#include "app/screens/app/navigator.h"
#include "app/ui/view.h"

namespace velmora {

// The root view: a container that fills the window, in the active language, holding the
// router. It keeps the store's today in step with the clock. `app` must outlive it.
View appRoot(AppContext& app);

// The router alone: the screen of the navigator's route under its header bar, on the
// theme's background. `app` and `navigator` must outlive it.
View appRouter(AppContext& app, Navigator& navigator);

}  // namespace velmora
