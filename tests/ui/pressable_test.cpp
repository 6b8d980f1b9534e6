// Pressable controls: they act on release, a long press fires after its delay and takes
// the release's place, moving away cancels the long press, and a held control dims.
#include "app/ui/pressable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

struct Presses {
  int press = 0;
  int longPress = 0;
};

View button(Presses& presses, std::string label, PressTarget target = PressTarget::subtree) {
  return pressable({.surface = div(text(std::move(label))),
                    .onPress = [&presses] { ++presses.press; },
                    .onLongPress = [&presses] { ++presses.longPress; },
                    .target = target});
}

TEST(Pressable, PressesAndLongPresses) {
  // One pointer story per case: where it goes down, how it moves, how long it is held,
  // where it comes up; then what fired.
  enum class Release { onSurface, elsewhere, cancelled };
  struct Case {
    const char* story;
    double moveBy;
    double holdMs;
    Release release;
    int press;
    int longPress;
  };
  const std::vector<Case> cases{
      {"a quick tap", 0, 100, Release::onSurface, 1, 0},
      {"released elsewhere", 0, 100, Release::elsewhere, 0, 0},
      {"cancelled by the system", 0, 100, Release::cancelled, 0, 0},
      {"held past the delay", 0, 600, Release::onSurface, 0, 1},
      {"held just short of it", 0, 490, Release::onSurface, 1, 0},
      {"moved 10 px, then held", 10, 600, Release::onSurface, 0, 1},
      {"moved 11 px, then held", 11, 600, Release::onSurface, 1, 0},
  };
  for (const Case& expected : cases) {
    Presses presses;
    PageHarness page;
    page.mount(div(button(presses, "ok"), text("elsewhere")));
    const NodeId surface = page.dom.findByText("ok");
    page.pointer(surface, EventKind::pointerDown, 50, 50);
    page.pointer(surface, EventKind::pointerMove, 50 + expected.moveBy, 50);
    page.scheduler.advance(expected.holdMs);
    EXPECT_EQ(presses.press, 0) << expected.story << ": nothing acts before the release";
    switch (expected.release) {
      case Release::onSurface:
        page.pointer(surface, EventKind::pointerUp, 50, 50);
        break;
      case Release::elsewhere:
        page.pointer(page.dom.findByText("elsewhere"), EventKind::pointerUp, 50, 300);
        break;
      case Release::cancelled:
        page.pointer(surface, EventKind::pointerCancel, 50, 50);
        break;
    }
    page.scheduler.advance(1000);
    EXPECT_EQ(presses.press, expected.press) << expected.story;
    EXPECT_EQ(presses.longPress, expected.longPress) << expected.story;
  }
}

// A release the page never heard leaves nothing behind: the same pointer's next press, short
// or long, acts as it would have.
TEST(Pressable, APressAfterALostReleaseStartsAfresh) {
  for (const double firstHoldMs : {100.0, 600.0}) {
    Presses presses;
    PageHarness page;
    page.mount(button(presses, "ok"));
    const NodeId surface = page.dom.findByText("ok");
    page.pointer(surface, EventKind::pointerDown, 0, 0);
    page.scheduler.advance(firstHoldMs);  // … and no release
    const int longPressesBefore = presses.longPress;
    page.pointer(surface, EventKind::pointerDown, 0, 0);
    page.scheduler.advance(600);
    page.pointer(surface, EventKind::pointerUp, 0, 0);
    EXPECT_EQ(presses.longPress, longPressesBefore + 1) << firstHoldMs;
    page.click(surface);
    EXPECT_EQ(presses.press, 1) << firstHoldMs;
  }
}

TEST(Pressable, AHeldControlDimsUntilReleased) {
  Presses presses;
  PageHarness page;
  page.mount(button(presses, "ok"));
  const NodeId surface = page.dom.parentOf(page.dom.findByText("ok"));
  page.pointer(surface, EventKind::pointerDown, 0, 0);
  page.frame();
  EXPECT_EQ(page.dom.styleOf(surface, "opacity"), "0.6");
  page.pointer(surface, EventKind::pointerUp, 0, 0);
  page.frame();
  EXPECT_EQ(page.dom.styleOf(surface, "opacity"), "");
  EXPECT_EQ(page.edits.text(), "unstyle 2 opacity");
}

TEST(Pressable, TheInnermostControlTakesThePress) {
  Presses outer;
  Presses inner;
  PageHarness page;
  page.mount(
      pressable({.surface = div(button(inner, "inner")), .onPress = [&outer] { ++outer.press; }}));
  page.click(page.dom.findByText("inner"));
  EXPECT_EQ(inner.press, 1);
  EXPECT_EQ(outer.press, 0);
}

TEST(Pressable, IgnoredPresses) {
  Presses presses;
  PageHarness page;
  page.mount(button(presses, "ok"));
  const NodeId surface = page.dom.findByText("ok");

  EventData secondaryButton;
  secondaryButton.button = 2;
  page.dispatch(surface, EventKind::pointerDown, secondaryButton);
  page.dispatch(surface, EventKind::pointerUp, secondaryButton);
  EXPECT_EQ(presses.press, 0) << "another mouse button";

  page.pointer(surface, EventKind::pointerDown, 0, 0, 1);
  page.pointer(surface, EventKind::pointerUp, 0, 0, 2);
  EXPECT_EQ(presses.press, 0) << "another pointer's release";
  page.pointer(surface, EventKind::pointerUp, 0, 0, 1);
  EXPECT_EQ(presses.press, 1);
}

TEST(Pressable, ASurfaceOnlyControlIgnoresPressesOnItsContent) {
  Presses presses;
  PageHarness page;
  page.mount(button(presses, "card", PressTarget::surfaceOnly));
  const NodeId card = page.dom.findByText("card");  // the text's span, inside the surface
  const NodeId surface = page.dom.parentOf(card);
  page.click(card);
  EXPECT_EQ(presses.press, 0);
  page.click(surface);
  EXPECT_EQ(presses.press, 1);
  // Pressed on the surface, released over the content: not a press of the surface.
  page.pointer(surface, EventKind::pointerDown, 0, 0);
  page.pointer(card, EventKind::pointerUp, 0, 0);
  EXPECT_EQ(presses.press, 1);
}

TEST(Pressable, TheFocusedControlActsOnEnterAndSpace) {
  Presses outer;
  Presses inner;
  PageHarness page;
  page.mount(pressable({.surface = div(button(inner, "inner"), text("label")),
                        .onPress = [&outer] { ++outer.press; }}));
  const NodeId innerSurface = page.dom.parentOf(page.dom.findByText("inner"));
  const NodeId outerSurface = page.dom.parentOf(innerSurface);
  for (const NodeId surface : {innerSurface, outerSurface}) {
    EXPECT_EQ(page.dom.attributeOf(surface, "tabindex"), "0");
    EXPECT_EQ(page.dom.attributeOf(surface, "role"), "button");
  }
  EventData key;
  const std::pair<const char*, bool> keys[] = {{"Enter", true}, {" ", true}, {"a", false},
                                               {"Tab", false}};
  for (const auto& [pressed, acts] : keys) {
    key.key = pressed;
    const int before = inner.press;
    // An acting key's default (Space scrolling the page) is prevented.
    EXPECT_EQ(page.dispatch(innerSurface, EventKind::keyDown, key).defaultPrevented, acts);
    EXPECT_EQ(inner.press - before, acts ? 1 : 0) << pressed;
  }
  EXPECT_EQ(outer.press, 0);  // the focused control only
  key.key = "Enter";
  page.dispatch(page.dom.findByText("label"), EventKind::keyDown, key);
  EXPECT_EQ(outer.press, 0);  // not focusable, not the control
  page.dispatch(outerSurface, EventKind::keyDown, key);
  EXPECT_EQ(outer.press, 1);

  // A backdrop is no button.
  Presses backdrop;
  page.mount(button(backdrop, "card", PressTarget::surfaceOnly));
  EXPECT_EQ(page.dom.attributeOf(page.dom.parentOf(page.dom.findByText("card")), "tabindex"), "");
}

TEST(Pressable, ShiftWithEnterIsTheLongPress) {
  Presses presses;
  PageHarness page;
  page.mount(button(presses, "held"));
  const NodeId surface = page.dom.parentOf(page.dom.findByText("held"));
  EXPECT_EQ(page.dom.attributeOf(surface, "aria-keyshortcuts"), "Shift+Enter");
  EventData key;
  key.key = "Enter";
  key.shiftKey = true;
  page.dispatch(surface, EventKind::keyDown, key);
  EXPECT_EQ(presses.longPress, 1);
  EXPECT_EQ(presses.press, 0);
}

// What a control is to assistive tools: its role, its state and its name.
TEST(Pressable, RolesStatesAndNames) {
  struct Case {
    ControlRole role;
    bool on;
    std::vector<std::pair<const char*, const char*>> attributes;
  };
  const Case cases[] = {
      {ControlRole::button, true, {{"role", "button"}, {"aria-pressed", ""}, {"aria-checked", ""}}},
      {ControlRole::toggleButton, true, {{"role", "button"}, {"aria-pressed", "true"}}},
      {ControlRole::toggleButton, false, {{"role", "button"}, {"aria-pressed", "false"}}},
      {ControlRole::toggleSwitch, true, {{"role", "switch"}, {"aria-checked", "true"}}},
      {ControlRole::radio, false, {{"role", "radio"}, {"aria-checked", "false"}}},
  };
  PageHarness page;
  for (const Case& c : cases) {
    page.mount(pressable({.surface = div(text("◐")), .onPress = [] {}, .role = c.role, .on = c.on,
                          .name = "Appearance"}));
    const NodeId surface = page.dom.parentOf(page.dom.findByText("◐"));
    for (const auto& [name, value] : c.attributes) {
      EXPECT_EQ(page.dom.attributeOf(surface, name), value) << name;
    }
    EXPECT_EQ(page.dom.attributeOf(surface, "aria-label"), "Appearance");
  }
  // Out of the tab order, for a grid's other cells.
  page.mount(pressable({.surface = div(text("5")), .onPress = [] {}, .tabStop = false}));
  EXPECT_EQ(page.dom.attributeOf(page.dom.parentOf(page.dom.findByText("5")), "tabindex"), "-1");
}

}  // namespace
}  // namespace velmora
