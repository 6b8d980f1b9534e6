#pragma once
// SettingsScreen: the screen of the route "Settings". One scrolling column of sections:
// the face of the day, the interface language, the desktop (with a desktop host: start at
// login, keep on top), help (export, the guide, the privacy and terms pages) and about. It
// owns the language and export sheets.
#include "app/screens/app/app_context.h"
#include "app/screens/app/navigator.h"
#include "app/ui/view.h"

namespace velmora {

// `app` and `navigator` must outlive it.
View settingsScreen(AppContext& app, Navigator& navigator);

}  // namespace velmora
