#pragma once
// An on/off switch: a rounded track (gold when on) with a knob at the side of its state,
// named for assistive tools by `name` (the text of its row).

#include <string>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

View toggleSwitch(bool on, const std::string& name, const Palette& tc, Action onPress);

}  // namespace velmora
