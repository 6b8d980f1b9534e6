#pragma once
// MainScreen: the screen the program opens on. The live dial fills the stage and can be
// zoomed and moved; around it three round buttons, the dock at the bottom, the preview
// banner while another day is viewed, and the adjustment bar while the face's illustration
// is being placed. It opens the appearance sheet and goes to the settings.
#include "app/screens/app/app_context.h"
#include "app/screens/app/navigator.h"
#include "app/ui/view.h"

namespace velmora {

// The dial's share of the stage's shorter side.
inline constexpr double DIAL_SIZE_FACTOR = 0.97;
// The stage's share of the window's height before it is first measured.
inline constexpr double FIRST_STAGE_HEIGHT_SHARE = 0.6;

View mainScreen(AppContext& app, Navigator& navigator);

}  // namespace velmora
