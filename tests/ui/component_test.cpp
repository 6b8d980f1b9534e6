// Components: local state that lives exactly as long as the component is shown, redraws
// of one component alone, lifecycle hooks, and the tick going idle when the last dial goes.
#include "app/ui/component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/function.h"
#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

// What the test components report about themselves.
struct Probe {
  int draws = 0;
  std::vector<std::string> log;
  Component* instance = nullptr;
};

// Counts its presses in local state.
struct CounterProps {
  Probe* probe = nullptr;
  std::string label;
  friend bool operator==(const CounterProps&, const CounterProps&) = default;
};
class Counter final : public ComponentWith<CounterProps> {
 public:
  Counter(Runtime& runtime, CounterProps props) : ComponentWith(runtime, std::move(props)) {
    this->props().probe->instance = this;
  }
  View render() override {
    ++props().probe->draws;
    return div(onPointerDown([this](Event&) {
                 ++presses_;
                 redraw();
               }),
               text(props().label + std::to_string(presses_)));
  }
  void mounted() override { props().probe->log.push_back("mounted " + props().label); }
  void unmounted() override { props().probe->log.push_back("unmounted " + props().label); }

 private:
  int presses_ = 0;
};

// Shows a counter or not, with a caption of its own.
struct HolderProps {
  Probe* probe = nullptr;
  Probe* counterProbe = nullptr;
  friend bool operator==(const HolderProps&, const HolderProps&) = default;
};
class Holder final : public ComponentWith<HolderProps> {
 public:
  Holder(Runtime& runtime, HolderProps props) : ComponentWith(runtime, std::move(props)) {
    this->props().probe->instance = this;
  }
  View render() override {
    ++props().probe->draws;
    return div(text(caption), shown ? component<Counter>({props().counterProbe, counterLabel}) : View{});
  }
  void mounted() override { props().probe->log.push_back("mounted holder"); }
  void unmounted() override { props().probe->log.push_back("unmounted holder"); }

  std::string caption = "a";
  std::string counterLabel = "n";
  bool shown = true;
};

TEST(Component, LocalStateSurvivesRedrawsOfTheParentAndIsDroppedOnUnmount) {
  Probe holderProbe;
  Probe counterProbe;
  PageHarness page;  // after the probes, which its components write to until the end
  page.mount(component<Holder>({&holderProbe, &counterProbe}));
  auto& holder = static_cast<Holder&>(*holderProbe.instance);

  const NodeId counter = page.dom.findByText("n0");
  page.click(counter);
  page.click(counter);
  page.frame();
  EXPECT_EQ(page.html(), "<div><span>a</span><div><span>n2</span></div></div>");

  holder.caption = "b";
  holder.redraw();
  page.frame();
  EXPECT_EQ(page.html(), "<div><span>b</span><div><span>n2</span></div></div>");

  holder.shown = false;
  holder.redraw();
  page.frame();
  holder.shown = true;
  holder.redraw();
  page.frame();
  EXPECT_EQ(page.html(), "<div><span>b</span><div><span>n0</span></div></div>");
}

TEST(Component, ARedrawOfOneComponentLeavesItsParentAlone) {
  Probe holderProbe;
  Probe counterProbe;
  PageHarness page;  // after the probes, which its components write to until the end
  page.mount(component<Holder>({&holderProbe, &counterProbe}));
  page.click(page.dom.findByText("n0"));
  page.frame();
  EXPECT_EQ(holderProbe.draws, 1);
  EXPECT_EQ(counterProbe.draws, 2);
  EXPECT_EQ(page.edits.text(), "settext 7 \"n1\"");
}

TEST(Component, UnchangedComparablePropsSpareTheChildADrawing) {
  Probe holderProbe;
  Probe counterProbe;
  PageHarness page;  // after the probes, which its components write to until the end
  page.mount(component<Holder>({&holderProbe, &counterProbe}));
  auto& holder = static_cast<Holder&>(*holderProbe.instance);
  holder.caption = "b";
  holder.redraw();
  page.frame();
  EXPECT_EQ(holderProbe.draws, 2);
  EXPECT_EQ(counterProbe.draws, 1);
}

// Counts its drawings; its props carry a callback.
struct ClosableProps {
  int* draws = nullptr;
  Action onClose{};
  friend bool operator==(const ClosableProps&, const ClosableProps&) = default;
};
class Closable final : public ComponentWith<ClosableProps> {
 public:
  Closable(Runtime& runtime, ClosableProps props) : ComponentWith(runtime, std::move(props)) {}
  View render() override {
    ++*props().draws;
    return text("sheet");
  }
};

// Draws a Closable with a callback made once (stable) or made anew in every drawing.
enum class Made : std::uint8_t { once, everyDrawing };
struct ClosableHolderProps {
  int* draws = nullptr;
  Made made = Made::once;
  Component** self = nullptr;
  friend bool operator==(const ClosableHolderProps&, const ClosableHolderProps&) = default;
};
class ClosableHolder final : public ComponentWith<ClosableHolderProps> {
 public:
  ClosableHolder(Runtime& runtime, ClosableHolderProps props)
      : ComponentWith(runtime, props), close_([] {}) {
    *this->props().self = this;
  }
  View render() override {
    const Action onClose = props().made == Made::once ? close_ : Action([] {});
    return div(component<Closable>({props().draws, onClose}));
  }

 private:
  Action close_;
};

// Callbacks in props compare by identity: one made once spares the child a redraw when its
// parent redraws; one made anew in every drawing does not.
TEST(Component, AStableCallbackInPropsSparesTheChildARedraw) {
  for (const auto& [made, expectedDraws] : {std::pair{Made::once, 1}, {Made::everyDrawing, 3}}) {
    int draws = 0;
    Component* holder = nullptr;
    PageHarness page;
    page.mount(component<ClosableHolder>({&draws, made, &holder}));
    for (int redraw = 0; redraw < 2; ++redraw) {
      holder->redraw();
      page.frame();
    }
    EXPECT_EQ(draws, expectedDraws);
  }
}

// A child and its parent both ask to redraw in one frame (the child first): the parent draws
// first, so a child that it hands new props draws once, and a child that it removes is not
// drawn at all (its pending redraw goes with it; drawing it would touch freed memory).
TEST(Component, ParentsDrawBeforeTheirChildrenAndARemovedChildIsNotDrawn) {
  Probe holderProbe;
  Probe counterProbe;
  PageHarness page;  // after the probes, which its components write to until the end
  page.mount(component<Holder>({&holderProbe, &counterProbe}));
  auto& holder = static_cast<Holder&>(*holderProbe.instance);

  counterProbe.instance->redraw();
  holder.counterLabel = "m";
  holder.redraw();
  page.frame();
  EXPECT_EQ(counterProbe.draws, 2);
  EXPECT_EQ(page.html(), "<div><span>a</span><div><span>m0</span></div></div>");

  counterProbe.instance->redraw();
  holder.shown = false;
  holder.redraw();
  page.frame();
  EXPECT_EQ(counterProbe.draws, 2);
  EXPECT_EQ(page.html(), "<div><span>a</span></div>");
  EXPECT_EQ(counterProbe.log.back(), "unmounted m");
}

TEST(Component, HooksReachChildrenFirstOnMountAndParentsFirstOnUnmount) {
  Probe probe;
  PageHarness page;
  page.mount(component<Holder>({&probe, &probe}));
  page.runtime.mount(div());
  page.frame();
  EXPECT_EQ(probe.log, (std::vector<std::string>{"mounted n", "mounted holder", "unmounted holder",
                                                 "unmounted n"}));
}

TEST(Component, KeyedComponentsKeepTheirStateWhenReordered) {
  Probe first;
  Probe second;
  PageHarness page;
  const auto build = [&](bool swapped) {
    View a = component<Counter>({&first, "a"}, key("a"));
    View b = component<Counter>({&second, "b"}, key("b"));
    return swapped ? div(b, a) : div(a, b);
  };
  page.mount(build(false));
  page.click(page.dom.findByText("b0"));
  page.frame();
  page.runtime.mount(build(true));
  page.frame();
  EXPECT_EQ(page.dom.textContent(), "b1a0");
  for (const std::string& line : page.edits.lines()) {
    EXPECT_TRUE(line.rfind("insert", 0) == 0 || line.rfind("append", 0) == 0) << line;
  }
}

// Draws nothing until told, then a label, from inside an outer component that draws it.
struct LateProps {
  Component** instance = nullptr;
  bool nested = false;
  friend bool operator==(const LateProps&, const LateProps&) = default;
};
class Late final : public ComponentWith<LateProps> {
 public:
  Late(Runtime& runtime, LateProps props) : ComponentWith(runtime, std::move(props)) {
    if (this->props().nested) *this->props().instance = this;
  }
  View render() override {
    if (!props().nested) return component<Late>({props().instance, true});
    return shown() ? text("late") : View{};
  }
  static bool& shown() {
    static bool value = false;
    return value;
  }
};

TEST(Component, AComponentThatStartsDrawingTakesItsPlaceAmongItsSiblings) {
  PageHarness page;
  Component* late = nullptr;
  Late::shown() = false;
  page.mount(div(text("a"), component<Late>({&late}), text("b")));
  EXPECT_EQ(page.html(), "<div><span>a</span><span>b</span></div>");
  Late::shown() = true;
  late->redraw();
  page.frame();
  EXPECT_EQ(page.html(), "<div><span>a</span><span>late</span><span>b</span></div>");
  Late::shown() = false;
  late->redraw();
  page.frame();
  EXPECT_EQ(page.html(), "<div><span>a</span><span>b</span></div>");
  EXPECT_TRUE(page.dom.faults().empty());
}

// A dial face as far as the tick is concerned: subscribed while shown.
class TickingFace final : public ComponentWith<NoProps> {
 public:
  TickingFace(Runtime& runtime, NoProps props) : ComponentWith(runtime, props) {}
  View render() override { return text(std::to_string(seconds_)); }
  void mounted() override {
    tick_ = runtime().tick().subscribeSecond([this] {
      ++seconds_;
      redraw();
    });
  }
  void unmounted() override { tick_.reset(); }

 private:
  int seconds_ = 0;
  Subscription tick_;
};

TEST(Component, EightyFiveTickingFacesLeaveTheTickIdleWhenTheyGo) {
  PageHarness page(1'000'250);
  const auto faces = [](int count) {
    std::vector<View> views;
    for (int index = 0; index < count; ++index) views.push_back(component<TickingFace>());
    return div(std::move(views));
  };
  page.mount(faces(85));
  EXPECT_EQ(page.runtime.tick().phase(), SecondTick::Phase::aligning);
  page.frames(2000);
  EXPECT_EQ(page.runtime.tick().phase(), SecondTick::Phase::running);
  EXPECT_EQ(page.dom.textContent(), std::string(85, '2'));

  page.runtime.mount(faces(40));
  page.frame();
  EXPECT_EQ(page.runtime.tick().phase(), SecondTick::Phase::running);
  page.runtime.mount(div());
  page.frame();
  EXPECT_EQ(page.runtime.tick().phase(), SecondTick::Phase::idle);
  EXPECT_EQ(page.scheduler.pendingTimers(), 0u);
}

}  // namespace
}  // namespace velmora
