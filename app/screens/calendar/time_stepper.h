#pragma once
// TimeStepper: a number of the clock set by steps: a plus button, the value as two digits,
// a minus button, and a label under them. The wheel over it steps it too (away from the
// user up). To assistive tools and the keyboard the value is a spin button named `name`:
// the arrow keys up and down step it, and digits typed while it has the focus set it.
#include <string>

#include "app/core/function.h"
#include "app/core/palette.h"
#include "app/ui/view.h"

namespace velmora {

struct TimeStepperProps {
  int value = 0;
  int highest = 59;    // the largest value
  std::string label;   // shown under it ("h")
  std::string name;    // its full name ("Hour")
  Action onMinus;
  Action onPlus;
  Function<void(int value)> onTyped;  // digits typed made this value
};

View timeStepper(TimeStepperProps stepper, const Palette& tc);

}  // namespace velmora
