#include "app/ui/pressable.h"

#include <cmath>
#include <utility>

#include "app/ui/html.h"
#include "app/ui/runtime.h"

namespace velmora {

namespace {

// The ARIA role of a control, and the attribute that holds its state ("" for none).
struct RoleAttributes {
  const char* role;
  const char* state;
};

RoleAttributes roleAttributes(ControlRole role) {
  switch (role) {
    case ControlRole::toggleButton: return {"button", "aria-pressed"};
    case ControlRole::toggleSwitch: return {"switch", "aria-checked"};
    case ControlRole::radio: return {"radio", "aria-checked"};
    case ControlRole::button: break;
  }
  return {"button", ""};
}

}  // namespace

Pressable::Pressable(Runtime& runtime, PressableProps props)
    : ComponentWith(runtime, std::move(props)), longPress_(runtime.scheduler()) {}

View Pressable::render() {
  View surface = props().surface.with(onPointerDown([this](Event& event) { pointerDown(event); }),
                                      onPointerUp([this](Event& event) { pointerUp(event); }));
  // A control is a button to the keyboard too; a backdrop behind a card is not.
  if (props().onPress && props().target == PressTarget::subtree) {
    const RoleAttributes role = roleAttributes(props().role);
    surface = surface.with(attr("role", role.role), attr("tabindex", props().tabStop ? "0" : "-1"),
                           onKeyDown([this](Event& event) { keyPressed(event); }));
    if (*role.state) surface = surface.with(attr(role.state, props().on ? "true" : "false"));
    if (!props().name.empty()) surface = surface.with(attr("aria-label", props().name));
    if (props().onLongPress) surface = surface.with(attr("aria-keyshortcuts", "Shift+Enter"));
  }
  if (press_ && props().pressedOpacity < 1) surface = surface.with(opacity(props().pressedOpacity));
  return surface;
}

bool Pressable::reachesSurface(const Event& event) const {
  return props().target == PressTarget::subtree || event.target() == event.currentTarget();
}

void Pressable::pointerDown(Event& event) {
  const EventData& data = event.data();
  const bool otherButton = data.pointerType == PointerType::mouse && data.button != 0;
  // The held pointer down again: its release never reached the page (a window that was
  // being resized, say), and the press it left open would swallow this one and the next.
  if (press_ && press_->pointerId == data.pointerId && !otherButton) finish(Outcome::none);
  if (press_ || event.claimed() || otherButton || !reachesSurface(event)) return;
  event.claim();
  press_ = Press{data.pointerId, data.x, data.y};
  if (props().onLongPress) {
    longPress_.restart(props().longPressDelayMs, [this] {
      press_->longPressFired = true;
      props().onLongPress();
    });
  }
  Runtime& page = runtime();
  windowListeners_.push_back(page.listenWindow(
      EventKind::pointerMove, [this](Event& moved) { pointerMovedAnywhere(moved); }));
  for (const EventKind end : {EventKind::pointerUp, EventKind::pointerCancel}) {
    windowListeners_.push_back(
        page.listenWindow(end, [this](Event& released) { releasedAnywhere(released); }));
  }
  redraw();
}

void Pressable::pointerUp(Event& event) {
  if (!press_ || event.data().pointerId != press_->pointerId || !reachesSurface(event)) return;
  // A tap that a control inside took (a picked part of a dial) is not this control's.
  const bool takenInside = event.claimed();
  event.claim();
  finish(press_->longPressFired || takenInside ? Outcome::none : Outcome::act);
}

void Pressable::keyPressed(Event& event) {
  const std::string& key = event.data().key;
  // Only the focused control itself acts, not the controls around it.
  if ((key != "Enter" && key != " ") || event.claimed() ||
      event.target() != event.currentTarget()) {
    return;
  }
  event.claim();
  event.preventDefault();  // Space would scroll the page
  // Shift with Enter is the keyboard's long press.
  if (event.data().shiftKey && props().onLongPress) {
    props().onLongPress();
  } else {
    props().onPress();
  }
}

void Pressable::pointerMovedAnywhere(const Event& event) {
  if (!press_ || event.data().pointerId != press_->pointerId) return;
  const double moved = std::hypot(event.data().x - press_->x, event.data().y - press_->y);
  if (moved > LONG_PRESS_SLOP_PX) longPress_.clear();
}

void Pressable::releasedAnywhere(const Event& event) {
  // Reached only when the release was not over the surface (or was a cancel).
  if (press_ && event.data().pointerId == press_->pointerId) finish(Outcome::none);
}

void Pressable::finish(Outcome outcome) {
  press_.reset();
  longPress_.clear();
  windowListeners_.clear();
  redraw();
  if (outcome == Outcome::act && props().onPress) props().onPress();
}

View pressable(PressableProps props, Key key) {
  return component<Pressable>(std::move(props), std::move(key));
}

}  // namespace velmora
