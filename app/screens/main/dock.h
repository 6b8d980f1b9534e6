#pragma once
// The main screen's dock: a panel at the bottom that slides in from the bottom edge strip
// and out again after 5 s without a press, with the viewed day's readout (a press shows
// the layer switches, a long press opens the calendar) and the layer switches.
#include <array>
#include <string>

#include "app/core/function.h"
#include "app/faces/dial_inputs.h"
#include "app/faces/face_style.h"
#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

inline constexpr double DOCK_SLIDE_MS = 240;
inline constexpr double DOCK_AUTO_HIDE_MS = 5000;
inline constexpr double LAYER_ROW_AUTO_HIDE_MS = 6000;
inline constexpr double READOUT_LONG_PRESS_MS = 350;
// The dock's shift before it was first measured.
inline constexpr double DOCK_FIRST_HIDDEN_OFFSET = 140;
inline constexpr double BOTTOM_STRIP_HEIGHT = 32;

// The layer switches the dock offers for a face, in dock order: without rings, only the
// prayer marks and the verse.
std::vector<LayerField> dockLayers(const FaceStyle& face);

struct DockProps {
  AppContext* app = nullptr;
  Action onOpenCalendar{};
  friend bool operator==(const DockProps&, const DockProps&) = default;
};

View dock(DockProps props);

}  // namespace velmora
