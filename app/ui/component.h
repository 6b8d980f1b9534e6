#pragma once
// Components: views with local state that lives as long as they are shown.
//
// Component: the base of every component; its instance is made when the view first shows
//   it and destroyed when it goes away. It draws itself with render(), hears mounted() and
//   unmounted(), asks for a redraw of itself alone, and reads shared state through read().
// ComponentWith<Props>: a component that receives props from the view that shows it.
//   Equality-comparable props that did not change spare the component a redraw.
// component<C>(props, key): the view that shows a component of class C here.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/function.h"
#include "app/core/listener.h"
#include "app/core/state_store.h"
#include "app/ui/view.h"

namespace velmora {

class Runtime;
struct MountedNode;

// A shared state a component can read: its record, and observers told of each change.
template <class Source>
concept StateSource = requires(Source& source, Listener listener) {
  source.state();
  { source.observe(listener) } -> std::convertible_to<Unsubscribe>;
};

class Component {
 public:
  explicit Component(Runtime& runtime) : runtime_(runtime) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual View render() = 0;
  // After the first drawing's edits are written (they reach the DOM with that frame).
  virtual void mounted() {}
  // Before the component is destroyed; its drawing is already gone from the view tree.
  virtual void unmounted() {}

  // Draws this component again at the next frame, without its parent.
  void redraw();
  Runtime& runtime() const { return runtime_; }

  // Reads one field of a shared state while drawing, and redraws this component when a
  // later change gives that field a new identity. `field` is a member pointer or a
  // function of the state record.
  template <StateSource Source, class Field>
  decltype(auto) read(Source& source, Field field);

  // Keeps a subscription until this component draws again (or goes away).
  void keepForThisDrawing(Subscription subscription);

 private:
  friend class Reconciler;

  struct SourceWatch {
    const void* source;
    Subscription subscription;
    std::vector<Function<bool()>> changed;  // one per field read in the last drawing
  };
  // How to start listening to a source: one plain function per kind of source.
  using Observe = Unsubscribe (*)(void* source, Listener listener);
  void watch(void* source, Observe observe, Function<bool()> changed);
  void beginDrawing();
  void endDrawing();
  void sourceChanged(const void* source);

  Runtime& runtime_;
  MountedNode* node_ = nullptr;
  std::vector<Subscription> drawingSubscriptions_;
  std::vector<SourceWatch> watches_;
};

struct NoProps {
  friend bool operator==(NoProps, NoProps) = default;
};

template <class Properties>
class ComponentWith : public Component {
 public:
  using Props = Properties;

  ComponentWith(Runtime& runtime, Props props) : Component(runtime), props_(std::move(props)) {}
  const Props& props() const { return props_; }

 protected:
  // The view that shows this component handed it different props; it draws next.
  virtual void propsChanged(const Props& /*previous*/) {}

 private:
  template <class>
  friend class ComponentFactoryOf;
  Props props_;
};

// Makes instances of one component class and hands new props to existing ones.
class ComponentFactory {
 public:
  virtual ~ComponentFactory() = default;
  // One address per component class.
  virtual const void* type() const = 0;
  virtual std::unique_ptr<Component> create(Runtime& runtime) const = 0;
  // Gives the props to an instance of the same class; true when it must draw again.
  virtual bool update(Component& instance) const = 0;
};

template <class C>
const void* componentType() {
  static const char tag = 0;
  return &tag;
}

template <class C>
class ComponentFactoryOf final : public ComponentFactory {
 public:
  using Props = typename C::Props;
  explicit ComponentFactoryOf(Props props) : props_(std::move(props)) {}
  // The props this view hands to the component.
  const Props& props() const { return props_; }

  const void* type() const override { return componentType<C>(); }
  std::unique_ptr<Component> create(Runtime& runtime) const override {
    return std::make_unique<C>(runtime, props_);
  }
  bool update(Component& instance) const override {
    auto& typed = static_cast<ComponentWith<Props>&>(static_cast<C&>(instance));
    if constexpr (std::equality_comparable<Props>) {
      if (typed.props_ == props_) return false;
    }
    const Props previous = std::exchange(typed.props_, props_);
    typed.propsChanged(previous);
    return true;
  }

 private:
  Props props_;
};

template <class C>
View component(typename C::Props props = {}, Key key = {}) {
  return View(ComponentNode{std::move(key.value),
                            std::make_shared<const ComponentFactoryOf<C>>(std::move(props))});
}

template <StateSource Source, class Field>
decltype(auto) Component::read(Source& source, Field field) {
  decltype(auto) value = std::invoke(field, source.state());
  using Value = std::remove_cvref_t<decltype(value)>;
  const Observe observe = [](void* watched, Listener listener) {
    return Unsubscribe(static_cast<Source*>(watched)->observe(std::move(listener)));
  };
  watch(&source, observe, [&source, field, snapshot = Value(value)] {
    return !FieldIdentity<Value>::same(std::invoke(field, source.state()), snapshot);
  });
  return value;
}

}  // namespace velmora
