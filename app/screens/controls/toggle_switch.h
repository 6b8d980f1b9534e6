#pragma once
// An on/off switch: a rounded track (gold when on) with a knob at the side of its state.

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

View toggleSwitch(bool on, const Palette& tc, Function<void()> onPress);

}  // namespace velmora
