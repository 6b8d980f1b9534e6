#pragma once
// RedrawEverySecond: what a view that shows the present time holds to be drawn again on
// every tick of the second, for as long as it lives.
#include "app/core/subscription.h"
#include "app/ui/component.h"
#include "app/ui/runtime.h"

namespace velmora {

class RedrawEverySecond {
 public:
  explicit RedrawEverySecond(Component& view)
      : tick_(view.runtime().tick().subscribeSecond([&view] { view.redraw(); })) {}

 private:
  Subscription tick_;
};

}  // namespace velmora
