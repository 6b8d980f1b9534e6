#pragma once
// Callback: a function that props can carry. Copies of one Callback are the same callback
// and compare equal, so a component whose props hold callbacks made once (members of the
// view that shows it) is spared a redraw when nothing else changed.
#include <concepts>
#include <type_traits>
#include <utility>

#include "app/core/function.h"

namespace velmora {

template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <class Callable>
  requires std::invocable<Callable&, Args...> &&(!std::same_as<std::decay_t<Callable>, Callback>)
      Callback(Callable&& callable)  // implicit: a lambda is a callback
      : call_(std::forward<Callable>(callable)) {}

  void operator()(Args... args) const {
    if (call_) call_(args...);
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  friend bool operator==(const Callback& first, const Callback& second) {
    return sameTarget(first.call_, second.call_);
  }

 private:
  Function<void(Args...)> call_;
};

// A callback without arguments: an action (close, open, go back).
using Action = Callback<>;

}  // namespace velmora
