#pragma once
// The demonstration screen the page shows until the real screens arrive: the live local
// time, a pressable that opens a sheet (from which the theme can be changed), and a square
// that can be dragged and pinched and springs back when let go. Its theme and a count of
// sheet openings live in a shared store, read the way the real screens will read theirs.
#include <string>

#include "app/core/local_time.h"
#include "app/core/state_store.h"
#include "app/ui/view.h"

namespace velmora {

struct DemoState {
  std::string themeKey = "volcanic";
  int sheetOpenings = 0;
};
using DemoStore = StateStore<DemoState>;

// The root view of the demonstration; `store` and `localTime` must outlive it.
View demoScreen(DemoStore& store, const LocalTime& localTime);

}  // namespace velmora
