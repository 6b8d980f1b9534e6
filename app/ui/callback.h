#pragma once
// Callback: a function that props can carry. Copies of one Callback are the same callback
// and compare equal, so a component whose props hold callbacks made once (members of the
// view that shows it) is spared a redraw when nothing else changed.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace velmora {

template <class... Args>
class Callback {
 public:
  Callback() = default;
  template <class Function>
  requires std::invocable<Function&, Args...> &&(!std::same_as<std::decay_t<Function>, Callback>)
      Callback(Function&& function)  // implicit: a lambda is a callback
      : call_(std::make_shared<const std::function<void(Args...)>>(
            std::forward<Function>(function))) {}

  void operator()(Args... args) const {
    if (call_ && *call_) (*call_)(args...);
  }
  explicit operator bool() const { return call_ != nullptr && *call_; }
  friend bool operator==(const Callback& first, const Callback& second) {
    return first.call_ == second.call_;
  }

 private:
  std::shared_ptr<const std::function<void(Args...)>> call_;
};

// A callback without arguments: an action (close, open, go back).
using Action = Callback<>;

}  // namespace velmora
