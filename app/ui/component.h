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
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/core/state_store.h"
#include "app/core/subscription.h"
#include "app/ui/view.h"

namespace velmora {

class Runtime;
struct MountedNode;

// A shared state a component can read: its record, and observers told of each change.
template <class Source>
concept StateSource = requires(Source& source, Action listener) {
  source.state();
  { source.observe(listener) } -> std::same_as<Subscription>;
};

class Component {
 public:
  explicit Component(Runtime& runtime) : runtime_(runtime) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Neither the drawing nor the hooks throw: the page is built without exceptions, and a
  // throw would end it (the page then loads afresh).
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

  // A field read in the last drawing, compared with its source's state when the source
  // changes. `kind` tells the kinds apart (one per source, field and value type).
  class FieldWatch {
   public:
    explicit FieldWatch(const void* watchKind) : kind(watchKind) {}
    FieldWatch(const FieldWatch&) = delete;
    FieldWatch& operator=(const FieldWatch&) = delete;
    virtual ~FieldWatch() = default;
    virtual bool changed() const = 0;
    const void* const kind;
  };
  template <class Source, class Field, class Value>
  class FieldWatchOf;

  // The fields of one source read in the last drawing, in the order of reading. A component
  // reads the same fields in the same order in every drawing, so each read finds its watch
  // in its place and only takes the new value; a read of another kind there replaces it.
  struct SourceWatch {
    const void* source;
    Subscription subscription;
    std::vector<std::unique_ptr<FieldWatch>> fields;
    std::size_t fieldsRead = 0;  // in the drawing under way: the watches before are current
  };
  // How to start listening to a source: one plain function per kind of source.
  using Observe = Subscription (*)(void* source, Action listener);
  // The place of this drawing's next read of `source`.
  std::unique_ptr<FieldWatch>& nextFieldWatch(void* source, Observe observe);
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

template <class Source, class Field, class Value>
class Component::FieldWatchOf final : public FieldWatch {
 public:
  static constexpr char KIND = 0;

  FieldWatchOf(Source& source, const Field& field, const Value& value)
      : FieldWatch(&KIND), source_(source), field_(field), snapshot_(value) {}

  // Watches the field as this drawing read it.
  void take(const Field& field, const Value& value) {
    field_.emplace(field);
    snapshot_ = value;  // assigned, so a string keeps its buffer
  }
  bool changed() const override {
    return !FieldIdentity<Value>::same(std::invoke(*field_, source_.state()), snapshot_);
  }

 private:
  Source& source_;
  std::optional<Field> field_;  // a lambda cannot be assigned, but can be made again in place
  Value snapshot_;
};

template <StateSource Source, class Field>
decltype(auto) Component::read(Source& source, Field field) {
  decltype(auto) value = std::invoke(field, source.state());
  using Watch = FieldWatchOf<Source, Field, std::remove_cvref_t<decltype(value)>>;
  const Observe observe = [](void* watched, Action listener) {
    return static_cast<Source*>(watched)->observe(std::move(listener));
  };
  std::unique_ptr<FieldWatch>& watch = nextFieldWatch(&source, observe);
  if (watch && watch->kind == &Watch::KIND) {
    static_cast<Watch&>(*watch).take(field, value);
  } else {
    watch = std::make_unique<Watch>(source, field, value);
  }
  return value;
}

}  // namespace velmora
