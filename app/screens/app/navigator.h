#pragma once
// The router's state and the navigation the screens are handed: the route shown, navigate
// and goBack. Nothing of it is saved: every start shows the main screen.
#include <cstdint>

#include "app/core/state_store.h"
#include "app/core/subscription.h"

namespace velmora {

enum class Route : std::uint8_t { Main, Settings, Guide };

struct RouteState {
  Route route = Route::Main;
};

class Navigator {
 public:
  const RouteState& state() const { return routes_.state(); }
  Subscription observe(Action listener) { return routes_.observe(std::move(listener)); }

  void navigate(Route route) {
    routes_.update([route](RouteState& state) { state.route = route; });
  }
  // A screen's way back always leads to the main screen.
  void goBack() { navigate(Route::Main); }

 private:
  StateStore<RouteState> routes_;
};

}  // namespace velmora
