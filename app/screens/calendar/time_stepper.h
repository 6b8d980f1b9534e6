#pragma once
// TimeStepper: a number of the clock set by steps: a plus button, the value as two digits,
// a minus button, and a label under them.
#include <string>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

View timeStepper(const Palette& tc, int value, Function<void()> onMinus,
                 Function<void()> onPlus, const std::string& label);

}  // namespace velmora
