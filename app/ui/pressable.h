#pragma once
// Pressable: a control that acts on release. It takes the pointer that goes down on its
// surface (the innermost pressable wins), dims while held, and calls onPress when that
// pointer is released over the surface, unless a control inside claimed the release (a
// tapped part of a dial). With onLongPress, holding for the delay fires it and the release
// then does nothing; moving more than 10 pixels first cancels the long press but not the
// press. A press whose release was lost ends when the same pointer goes down again, which
// starts a new press. A control with onPress is also a button for the keyboard: it takes
// the focus with Tab and acts on Enter or Space; Shift with Enter is its long press.
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/function.h"
#include "app/core/scheduler.h"
#include "app/core/subscription.h"
#include "app/ui/component.h"
#include "app/ui/view.h"

namespace velmora {

// Where a press may start: anywhere on the surface, or on the surface itself and not on
// its content (a backdrop behind a card).
enum class PressTarget : std::uint8_t { subtree, surfaceOnly };

// What the control is to assistive tools, with its state where it has one: a button, a
// button that stays pressed (a layer, a chip, a chosen card), a switch, or one of a group
// of choices (a language).
enum class ControlRole : std::uint8_t { button, toggleButton, toggleSwitch, radio };

inline constexpr double DEFAULT_LONG_PRESS_MS = 500;
inline constexpr double DEFAULT_PRESSED_OPACITY = 0.6;
// Moving farther than this from the press point cancels a long press.
inline constexpr double LONG_PRESS_SLOP_PX = 10;

struct PressableProps {
  View surface{};  // the element pressed; a component or text is wrapped in a div
  Action onPress{};
  Action onLongPress{};
  double longPressDelayMs = DEFAULT_LONG_PRESS_MS;
  double pressedOpacity = DEFAULT_PRESSED_OPACITY;  // 1 keeps the surface as it is
  PressTarget target = PressTarget::subtree;
  ControlRole role = ControlRole::button;
  bool tabStop = true;        // false: focused by the page (a grid's other cells), not by Tab
  bool on = false;            // pressed, switched on or chosen, for the roles with a state
  std::string name{};         // what assistive tools call it, where its text does not say
};

class Pressable final : public ComponentWith<PressableProps> {
 public:
  Pressable(Runtime& runtime, PressableProps props);
  View render() override;

 private:
  struct Press {
    std::int32_t pointerId;
    double x;
    double y;
    bool longPressFired = false;
  };
  void pointerDown(Event& event);
  void pointerUp(Event& event);
  void keyPressed(Event& event);
  void pointerMovedAnywhere(const Event& event);
  void releasedAnywhere(const Event& event);
  bool reachesSurface(const Event& event) const;
  // Ends the press; `act` runs onPress.
  enum class Outcome : std::uint8_t { act, none };
  void finish(Outcome outcome);

  std::optional<Press> press_;
  Timeout longPress_;
  std::vector<Subscription> windowListeners_;
};

View pressable(PressableProps props, Key key = {});

}  // namespace velmora
