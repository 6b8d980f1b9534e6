#pragma once
// The router's state and the navigation the screens are handed: the route shown, navigate
// and goBack. Nothing of it is saved: every start shows the main screen.
#include <cstdint>

#include "app/core/listener.h"
#include "app/core/state_store.h"

namespace velmora {

enum class Route : std::uint8_t { Main, Settings, Guide };

struct RouteState {
  Route route = Route::Main;
};

class Navigator {
 public:
  const RouteState& state() const { return routes_.state(); }
  Unsubscribe observe(Listener listener) { return routes_.observe(std::move(listener)); }

  void navigate(Route route) {
    routes_.update([route](RouteState& state) { state.route = route; });
  }
  // A screen's way back always leads to the main screen.
  void goBack() { navigate(Route::Main); }

 private:
  StateStore<RouteState> routes_;
};

}  // namespace velmora
