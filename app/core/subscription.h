#pragma once
// Subscription: what every subscribe and observe hands back. It owns the way to end the
// subscription and ends it when it is destroyed or reset; dropping one unread would end the
// subscription at once, so the compiler warns of it.
#include <utility>

#include "app/core/function.h"

namespace velmora {

class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  // `end` is called once, at the latest when the subscription is destroyed.
  explicit Subscription(Action end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      end_ = std::exchange(other.end_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  // Ends the subscription now; a second call does nothing.
  void reset() { std::exchange(end_, {})(); }
  explicit operator bool() const { return static_cast<bool>(end_); }

 private:
  Action end_;
};

}  // namespace velmora
