#pragma once
// DesktopSection: the settings of the desktop program, as the host tells them when the
// settings screen opens: start at login and keep on top, each a switch whose change the
// host makes and confirms; a change it cannot make is explained in a message dialog.
// Without a desktop host (in a browser) the section is not shown.
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

// `app` must outlive it.
View desktopSection(AppContext& app);

}  // namespace velmora
