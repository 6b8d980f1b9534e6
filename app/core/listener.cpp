#include "app/core/listener.h"

#include <algorithm>

namespace velmora {

ListenerSet::ListenerSet() : state_(std::make_shared<State>()) {}

Unsubscribe ListenerSet::add(Listener listener) {
  if (!listener) return [] {};
  if (!contains(listener)) {
    state_->listeners.push_back(listener);
    ++state_->count;
  }
  return [weak = std::weak_ptr<State>(state_), listener] {
    if (const auto state = weak.lock()) removeFrom(*state, listener);
  };
}

void ListenerSet::remove(const Listener& listener) { removeFrom(*state_, listener); }

bool ListenerSet::contains(const Listener& listener) const {
  const auto& listeners = state_->listeners;
  return listener && std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

std::size_t ListenerSet::size() const { return state_->count; }

void ListenerSet::removeFrom(State& state, const Listener& listener) {
  if (!listener) return;
  auto found = std::find(state.listeners.begin(), state.listeners.end(), listener);
  if (found == state.listeners.end()) return;
  --state.count;
  if (state.passes > 0) {
    *found = Listener{};  // a pass is walking the vector: leave a gap, close it afterwards
  } else {
    state.listeners.erase(found);
  }
}

void ListenerSet::forEach(void (*call)(const Listener&)) const {
  // Holding the state keeps the pass safe even if a listener destroys this set.
  // Closes the gaps left by removals once the outermost pass ends.
  struct Pass {
    std::shared_ptr<State> state;
    explicit Pass(std::shared_ptr<State> walked) : state(std::move(walked)) { ++state->passes; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    ~Pass() {
      if (--state->passes == 0) std::erase(state->listeners, Listener{});
    }
  };
  const Pass pass(state_);  // holding the state keeps the pass safe if a listener ends the set
  for (std::size_t index = 0; index < pass.state->listeners.size(); ++index) {
    const Listener listener = pass.state->listeners[index];  // a copy outlives its removal
    if (listener) call(listener);
  }
}

}  // namespace velmora
