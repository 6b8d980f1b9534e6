#pragma once
// An on/off switch: a rounded track (gold when on) with a knob at the side of its state.
#include <functional>

#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

View toggleSwitch(bool on, const Palette& tc, std::function<void()> onPress);

}  // namespace velmora
