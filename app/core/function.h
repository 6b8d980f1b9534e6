#pragma once
// Function<R(Args...)>: the program's one kind of callable (handlers, listeners, props'
// callbacks, timers). Its copies share what it holds: a copy counts a reference instead of
// copying the callable, so each kind of lambda costs the page a call and a destructor, not
// the copying and moving machinery of std::function. Copies of one Function compare equal
// and another compares unequal, so props that hold callbacks made once (members of the view
// that shows them) spare a component a redraw when nothing else changed. An empty Function
// returning void does nothing when called. A lambda's captures are never changed by a call
// here (no lambda of the program is mutable), so sharing them is safe.
//
// Action: a Function without arguments or result (close, open, go back, a change heard).
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace velmora {

// What every held callable shares: a reference count and a virtual destructor.
class SharedTarget {
 public:
  SharedTarget() = default;
  SharedTarget(const SharedTarget&) = delete;
  SharedTarget& operator=(const SharedTarget&) = delete;
  virtual ~SharedTarget() = default;

 private:
  friend class SharedTargetHandle;
  long references_ = 1;
};

// A counted reference to a SharedTarget; the last one destroys it.
class SharedTargetHandle {
 public:
  SharedTargetHandle() = default;
  explicit SharedTargetHandle(SharedTarget* adopted) : target_(adopted) {}
  SharedTargetHandle(const SharedTargetHandle& other);
  SharedTargetHandle(SharedTargetHandle&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)) {}
  SharedTargetHandle& operator=(SharedTargetHandle other) noexcept {
    std::swap(target_, other.target_);
    return *this;
  }
  ~SharedTargetHandle();

  SharedTarget* get() const { return target_; }

 private:
  SharedTarget* target_ = nullptr;
};

template <class Signature>
class Function;

template <class R, class... Args>
class Function<R(Args...)> {
 public:
  Function() = default;
  Function(std::nullptr_t) {}  // empty, as with std::function
  template <class Callable>
  requires(!std::same_as<std::decay_t<Callable>, Function>) &&
      std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>
  Function(Callable&& callable)  // implicit: a lambda is a Function
      : handle_(new Holder<std::decay_t<Callable>>(std::forward<Callable>(callable))) {}

  // Calls the held callable, which stays alive through the call even when the call
  // empties or replaces this Function. Only a Function returning void may be empty here.
  R operator()(Args... args) const {
    if constexpr (std::is_void_v<R>) {
      if (!handle_.get()) return;
    }
    const SharedTargetHandle keep = handle_;
    return static_cast<Target*>(keep.get())->call(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return handle_.get() != nullptr; }
  // True for copies of one Function (and for two empty ones).
  friend bool operator==(const Function& first, const Function& second) {
    return first.handle_.get() == second.handle_.get();
  }

 private:
  struct Target : SharedTarget {
    virtual R call(Args... args) = 0;
  };
  template <class Callable>
  struct Holder final : Target {
    template <class Given>
    explicit Holder(Given&& given) : callable(std::forward<Given>(given)) {}
    R call(Args... args) override {
      if constexpr (std::is_void_v<R>) {
        callable(std::forward<Args>(args)...);  // a result, if any, is dropped
      } else {
        return callable(std::forward<Args>(args)...);
      }
    }
    Callable callable;
  };

  SharedTargetHandle handle_;
};

using Action = Function<void()>;

}  // namespace velmora
