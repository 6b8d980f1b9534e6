#pragma once
// Shared state that views observe. A change replaces the state record; views learn of it
// and redraw when a field they read has a new identity.
//
// Shared<T>: an immutable value compared by identity; replacing it gives a new identity.
// FieldIdentity<T>: what "the same field" means: the same Shared value, or an equal plain
//   value (a key, a flag).
// StateStore<State>: holds one record, replaces it on update and tells its observers.
#include <memory>
#include <utility>

#include "app/core/registry.h"

namespace velmora {

template <class T>
class Shared {
 public:
  Shared() : value_(std::make_shared<const T>()) {}
  Shared(T value) : value_(std::make_shared<const T>(std::move(value))) {}  // implicit, like T

  const T& operator*() const { return *value_; }
  const T* operator->() const { return value_.get(); }
  const T& get() const { return *value_; }
  bool sameAs(const Shared& other) const { return value_ == other.value_; }

 private:
  std::shared_ptr<const T> value_;
};

template <class T>
struct FieldIdentity {
  static bool same(const T& first, const T& second) { return first == second; }
};

template <class T>
struct FieldIdentity<Shared<T>> {
  static bool same(const Shared<T>& first, const Shared<T>& second) { return first.sameAs(second); }
};

template <class Record>
class StateStore {
 public:
  using State = Record;

  explicit StateStore(State initial = {}) : state_(std::move(initial)) {}
  StateStore(const StateStore&) = delete;
  StateStore& operator=(const StateStore&) = delete;

  const State& state() const { return state_; }

  // Gives `change` a copy of the state to edit, then makes the copy the state and tells
  // the observers.
  template <class Change>
  void update(Change&& change) {
    State next = state_;
    std::forward<Change>(change)(next);
    state_ = std::move(next);
    observers_.notify();
  }

  Subscription observe(Action listener) { return observers_.add(std::move(listener)); }

 private:
  State state_;
  ListenerSet observers_;
};

}  // namespace velmora
