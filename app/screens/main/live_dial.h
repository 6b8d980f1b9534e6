#pragma once
// LiveDial: the dial of the chosen face, theme, layers and viewed day, drawn at a size in
// pixels and redrawn every second with the present time. It reads the store and the
// language itself, so its parent only says how big, which verse step and who hears taps.
#include "app/screens/app/app_context.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/view.h"

namespace velmora {

struct LiveDialProps {
  AppContext* app = nullptr;
  double size = 0;
  int verseOffset = 0;
  PickHandler onPick{};  // none: the dial takes no taps
  friend bool operator==(const LiveDialProps&, const LiveDialProps&) = default;
};

View liveDial(LiveDialProps props);

}  // namespace velmora
