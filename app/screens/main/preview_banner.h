#pragma once
// The banner over the stage while another day than today is viewed: the day, and a button
// back to today.
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// Draws nothing while today is viewed.
View previewBanner(AppContext& app);

}  // namespace velmora
