#include "app/screens/demo/demo_screen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/core/listener.h"
#include "app/core/palette.h"
#include "app/core/themes.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/screens/animation/animated_value.h"
#include "app/screens/animation/animated_view.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/screens/dial/dial_svg_view.h"
#include "app/screens/gestures/gesture_area.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"
#include "app/ui/runtime.h"

namespace velmora {
namespace {

// How far a pinch may scale the square while it is held.
constexpr double SMALLEST_SCALE = 0.5;
constexpr double LARGEST_SCALE = 3;
constexpr double SQUARE_SIZE = 120;
constexpr double DIAL_SIZE = 240;

std::string nextTheme(const std::string& themeKey) {
  const auto current = std::find_if(THEMES.begin(), THEMES.end(),
                                    [&](const ThemeInfo& theme) { return theme.key == themeKey; });
  const auto next =
      current == THEMES.end() || current + 1 == THEMES.end() ? THEMES.begin() : current + 1;
  return std::string(next->key);
}

View button(const std::string& label, const Palette& tc, std::function<void()> onPress,
            std::function<void()> onLongPress = {}) {
  return pressable({.surface = div(padding(10, 20), radius(12), background(tc.gold),
                                   text(label, color(tc.bg), fontSize(16), fontWeight(600))),
                    .onPress = std::move(onPress),
                    .onLongPress = std::move(onLongPress)});
}

View counter(const std::string& label, int count, const Palette& tc) {
  return text(label + ": " + std::to_string(count), color(tc.inkDim), fontSize(13));
}

// The local time, redrawn on every tick while it is shown.
struct ClockProps {
  const LocalTime* localTime = nullptr;
  std::string ink;
  friend bool operator==(const ClockProps&, const ClockProps&) = default;
};
class DemoClock final : public ComponentWith<ClockProps> {
 public:
  DemoClock(Runtime& runtime, ClockProps props) : ComponentWith(runtime, std::move(props)) {}

  void mounted() override {
    tick_ = Subscription(runtime().tick().subscribeSecond([this] { redraw(); }));
  }
  void unmounted() override { tick_.reset(); }

  View render() override {
    const LocalDateTime now = props().localTime->toLocal(runtime().scheduler().nowMs());
    char clock[9];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text(clock, color(props().ink), fontSize(64), fontWeight(600), tabularNumbers());
  }

 private:
  Subscription tick_;
};

// A live "classic" dial in the demonstration's theme, redrawn on every tick.
struct DialProps {
  const LocalTime* localTime = nullptr;
  std::string themeKey;
  friend bool operator==(const DialProps&, const DialProps&) = default;
};
class DemoDial final : public ComponentWith<DialProps> {
 public:
  DemoDial(Runtime& runtime, DialProps props) : ComponentWith(runtime, std::move(props)) {}

  void mounted() override {
    tick_ = Subscription(runtime().tick().subscribeSecond([this] { redraw(); }));
  }
  void unmounted() override { tick_.reset(); }

  View render() override {
    const LocalDateTime now = props().localTime->toLocal(runtime().scheduler().nowMs());
    return cache_.view(DialView({.tc = paletteFor(props().themeKey),
                                 .t = english_,
                                 .face = faceStyleFor("classic"),
                                 .layers = {.month = true, .date = true, .prayer = true},
                                 .viewDate = now.day,
                                 .now = now}),
                       DIAL_SIZE);
  }

 private:
  Translator english_ = makeTranslator("en");
  DialSvgCache cache_;
  Subscription tick_;
};

// A square to drag and pinch; let go, it eases back to its place and size. Double taps on
// it are counted in the store.
struct SquareProps {
  std::string fill;
  DemoStore* store = nullptr;
  friend bool operator==(const SquareProps&, const SquareProps&) = default;
};
class DraggableSquare final : public ComponentWith<SquareProps> {
 public:
  DraggableSquare(Runtime& runtime, SquareProps props)
      : ComponentWith(runtime, std::move(props)),
        panX_(runtime, 0),
        panY_(runtime, 0),
        zoom_(runtime, 1) {}

  View render() override {
    const GestureCombination gestures = GestureFactory::Simultaneous(
        GestureFactory::Pan()
            .onUpdate([this](const GestureEvent& event) {
              panX_.setValue(event.translationX);
              panY_.setValue(event.translationY);
            })
            .onEnd([this](const GestureEvent&) { springBack(); }),
        GestureFactory::Pinch()
            .onUpdate([this](const GestureEvent& event) {
              zoom_.setValue(std::clamp(event.scale, SMALLEST_SCALE, LARGEST_SCALE));
            })
            .onEnd([this](const GestureEvent&) { springBack(); }),
        GestureFactory::Tap().numberOfTaps(2).onEnd([this](const GestureEvent&) {
          props().store->update([](DemoState& state) { ++state.doubleTaps; });
        }));
    const Style placed = animatedStyle(*this, [this] {
      return Style{transform(translateScale(panX_.value(), panY_.value(), zoom_.value()))};
    });
    return gestureArea(gestures, AnimatedView(placed, width(SQUARE_SIZE), height(SQUARE_SIZE),
                                              radius(16), background(props().fill)));
  }

 private:
  void springBack() {
    panX_.setValue(timingTo(0));
    panY_.setValue(timingTo(0));
    zoom_.setValue(timingTo(1));
  }

  AnimatedValue panX_;
  AnimatedValue panY_;
  AnimatedValue zoom_;
};

struct DemoProps {
  DemoStore* store = nullptr;
  const LocalTime* localTime = nullptr;
  StorageBackend* storage = nullptr;
  friend bool operator==(const DemoProps&, const DemoProps&) = default;
};
class DemoScreen final : public ComponentWith<DemoProps> {
 public:
  DemoScreen(Runtime& runtime, DemoProps props) : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    DemoStore& store = *props().store;
    const Palette& tc = paletteFor(read(store, &DemoState::themeKey));
    const int openings = read(store, &DemoState::sheetOpenings);
    return column(
        flex(1), height("100%"), background(tc.bg), alignItems("center"), justifyContent("center"),
        gap(28), component<DemoDial>({props().localTime, read(store, &DemoState::themeKey)}),
        component<DemoClock>({props().localTime, tc.ink}),
        button(
            "Open the sheet", tc,
            [this, &store] {
              sheetOpen_ = true;
              store.update([](DemoState& state) { ++state.sheetOpenings; });
              redraw();
            },
            [&store] { store.update([](DemoState& state) { ++state.longPresses; }); }),
        text("Opened " + std::to_string(openings) + (openings == 1 ? " time" : " times"),
             color(tc.inkDim), fontSize(13)),
        counter("Long presses", read(store, &DemoState::longPresses), tc),
        component<DraggableSquare>({tc.gold, &store}),
        counter("Double taps", read(store, &DemoState::doubleTaps), tc),
        sheet(Sheet::first, tc, [this, &store, &tc] { return sheetContent(store, tc); }),
        sheet(Sheet::second, tc, [this, &tc] { return secondSheetContent(tc); }));
  }

 private:
  enum class Sheet : std::uint8_t { first, second };

  View sheet(Sheet which, const Palette& tc, std::function<View()> content) {
    return modalSheet({.visible = which == Sheet::first ? sheetOpen_ : secondSheetOpen_,
                       .onClose = [this, which] { close(which); },
                       .content = std::move(content),
                       .cardBackground = tc.bg2,
                       .cardBorder = tc.line,
                       .cardStyle = {width("88%"), maxWidth(420), radius(20), padding(24), gap(16),
                                     alignItems("center")}});
  }

  View sheetContent(DemoStore& store, const Palette& tc) {
    StorageBackend& storage = *props().storage;
    return div(gap(16), alignItems("center"),
               text("A sheet", color(tc.ink), fontSize(19), fontWeight(700)),
               button("Next theme", tc,
                      [&store, &storage] {
                        store.update([](DemoState& state) { state.themeKey = nextTheme(state.themeKey); });
                        storageSet(storage, DEMO_THEME_KEY, store.state().themeKey);
                      }),
               button("Open another sheet", tc,
                      [this] {
                        secondSheetOpen_ = true;
                        redraw();
                      }),
               button("Close", tc, [this] { close(Sheet::first); }));
  }

  View secondSheetContent(const Palette& tc) {
    return div(gap(16), alignItems("center"),
               text("Another sheet", color(tc.ink), fontSize(19), fontWeight(700)),
               button("Close", tc, [this] { close(Sheet::second); }));
  }

  // Closing the first sheet closes the second one over it too.
  void close(Sheet which) {
    secondSheetOpen_ = false;
    if (which == Sheet::first) sheetOpen_ = false;
    redraw();
  }

  bool secondSheetOpen_ = false;
  bool sheetOpen_ = false;
};

}  // namespace

View demoScreen(DemoStore& store, const LocalTime& localTime, StorageBackend& storage) {
  return component<DemoScreen>({&store, &localTime, &storage});
}

}  // namespace velmora
