#pragma once
// The demonstration screen the page shows until the real screens arrive: a live dial, the
// live local time, a pressable that opens a sheet on a press and counts long presses, a sheet from
// which the theme can be changed (and saved) and a second sheet opened over it, and a
// square that can be dragged and pinched, springs back when let go and counts double taps.
// Its state lives in a shared store, read the way the real screens will read theirs.
#include <string>

#include "app/core/local_time.h"
#include "app/core/state_store.h"
#include "app/core/storage.h"
#include "app/ui/view.h"

namespace velmora {

struct DemoState {
  std::string themeKey = "volcanic";
  int sheetOpenings = 0;
  int longPresses = 0;
  int doubleTaps = 0;
};
using DemoStore = StateStore<DemoState>;

// Where the demonstration keeps its theme.
inline constexpr std::string_view DEMO_THEME_KEY = "theme";

// The root view of the demonstration; `store`, `localTime` and `storage` must outlive it.
View demoScreen(DemoStore& store, const LocalTime& localTime, StorageBackend& storage);

}  // namespace velmora
