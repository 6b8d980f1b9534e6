#pragma once
// GuideScreen: the screen of the route "Guide". How to read the dial, the major feasts of
// the present year (computed, in date order) and the four hours of prayer. It only reads.
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// `app` must outlive it.
View guideScreen(AppContext& app);

}  // namespace velmora
