#pragma once
// Listeners with identity, the sets that notify them, and subscriptions that end
// themselves.
//
// Listener: a callable with identity; copies of one Listener are the same listener.
// Unsubscribe: what a subscription hands back; calling it more than once does nothing.
// Subscription: owns an Unsubscribe and calls it when it is destroyed.
// ListenerSet: listeners without duplicates, notified in the order in which they were first
//   added; it may change while it notifies, and unsubscribing after it is gone does nothing.
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/function.h"

namespace velmora {

class Listener {
 public:
  Listener() = default;
  template <class Callable>
  requires std::invocable<Callable&> &&(!std::same_as<std::decay_t<Callable>, Listener>)
      Listener(Callable&& callable)  // implicit: a lambda is a listener
      : call_(std::forward<Callable>(callable)) {}

  void operator()() const {
    if (call_) call_();
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  friend bool operator==(const Listener& first, const Listener& second) {
    return sameTarget(first.call_, second.call_);
  }

 private:
  Function<void()> call_;
};

using Unsubscribe = Function<void()>;

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Unsubscribe unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept
      : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  // Unsubscribes now.
  void reset() {
    if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
  }

 private:
  Unsubscribe unsubscribe_;
};

class ListenerSet {
 public:
  ListenerSet();
  ListenerSet(const ListenerSet&) = delete;
  ListenerSet& operator=(const ListenerSet&) = delete;

  // Adds the listener unless it is already in the set; the result removes it.
  Unsubscribe add(Listener listener);
  void remove(const Listener& listener);
  bool contains(const Listener& listener) const;
  bool empty() const { return size() == 0; }
  std::size_t size() const;

  // Calls `call` with every listener in set order. Listeners added meanwhile are reached
  // in this same pass, listeners removed meanwhile are not.
  void forEach(void (*call)(const Listener&)) const;
  void notify() const {
    forEach([](const Listener& listener) { listener(); });
  }

 private:
  struct State {
    std::vector<Listener> listeners;  // removed entries are empty while a pass runs
    int passes = 0;
    std::size_t count = 0;
  };
  static void removeFrom(State& state, const Listener& listener);

  std::shared_ptr<State> state_;
};

}  // namespace velmora
