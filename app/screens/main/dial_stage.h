#pragma once
// DialStage: the main screen's live dial in its zoom-and-move wrapper. Two pointers pinch
// the view zoom, one pointer drags the zoomed dial, a double tap resets both; let go, the
// zoom settles within 1 … 4 and the shift within the dial's reach. Taps on the dial reach
// onPick unless a zoom or drag ended less than 220 ms before. From the keyboard, while no
// sheet is open: + and − zoom by a step, the arrow keys move the zoomed dial, 0 resets.
#include "app/screens/app/app_context.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/ui/view.h"

namespace velmora {

// The gestures' numbers.
inline constexpr double ZOOM_MIN = 1;
inline constexpr double ZOOM_MAX = 4;
inline constexpr double PINCH_ZOOM_MIN = 0.7;
inline constexpr double PINCH_ZOOM_MAX = ZOOM_MAX * 1.15;
inline constexpr double SETTLE_MS = 180;
inline constexpr double VIEW_RESET_MS = 300;
inline constexpr double PICK_GUARD_MS = 220;
inline constexpr double KEY_ZOOM_STEP = 1.25;  // the factor of one press of + or −
inline constexpr double KEY_SHIFT_PX = 40;     // the move of one press of an arrow key

struct DialStageProps {
  AppContext* app = nullptr;
  double dialSize = 0;
  int verseOffset = 0;
  bool adjusting = false;  // the illustration is being placed: no view gestures, no taps
  PickHandler onPick{};
  friend bool operator==(const DialStageProps&, const DialStageProps&) = default;
};

View dialStage(DialStageProps props);

// The shift `shift` held within the reach of a dial of `dialSize` at zoom `zoom`:
// ±dialSize × (zoom − 1) / 2, so at zoom 1 always 0.
double limitShift(double shift, double dialSize, double zoom);

}  // namespace velmora
