// Animated values on a hand-moved frame clock: cubic ease-out toward a target, plain writes
// that stop an animation, targets that are no numbers, and the views that redraw with them.
#include "app/screens/animation/animated_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/core/manual_scheduler.h"
#include "app/screens/animation/animated_view.h"
#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

TEST(Easing, CubicEaseOut) {
  const std::vector<std::pair<double, double>> cases{{0, 0}, {0.5, 0.875}, {1, 1}, {-1, 0}, {2, 1}};
  for (const auto& [progress, eased] : cases)
    EXPECT_DOUBLE_EQ(easeOutCubic(progress), eased) << progress;
}

TEST(AnimatedValue, EasesToItsTargetFrameByFrame) {
  ManualScheduler frames(0, 1000);
  AnimatedValue value(frames, 0);
  int changes = 0;
  Subscription stop = value.subscribe([&] { ++changes; });
  value.setValue(timingTo(100));  // 300 ms unless given
  // Time since the request, and the value on that frame.
  const std::vector<std::pair<double, double>> frameValues{
      {0, 0}, {150, 87.5}, {240, 99.2}, {300, 100}};
  double elapsed = 0;
  for (const auto& [at, expected] : frameValues) {
    frames.advance(at - elapsed);
    elapsed = at;
    frames.runFrame();
    EXPECT_NEAR(value.value(), expected, 1e-9) << at;
  }
  EXPECT_EQ(changes, 4);
  EXPECT_FALSE(value.animating());
  EXPECT_EQ(frames.pendingFrames(), 0u);
}

TEST(AnimatedValue, AZeroDurationReachesTheTargetOnTheFirstFrame) {
  ManualScheduler frames;
  AnimatedValue value(frames, 3);
  value.setValue(timingTo(8, 0));
  EXPECT_EQ(value.value(), 3);
  frames.runFrame();
  EXPECT_EQ(value.value(), 8);
  EXPECT_FALSE(value.animating());
}

TEST(AnimatedValue, APlainWriteStopsTheAnimationAndStays) {
  ManualScheduler frames;
  AnimatedValue value(frames, 0);
  value.setValue(timingTo(100));
  frames.advance(100);
  frames.runFrame();
  value.setValue(42);
  for (int frame = 0; frame < 30; ++frame) {
    frames.advance(16);
    frames.runFrame();
  }
  EXPECT_EQ(value.value(), 42);
  EXPECT_EQ(frames.pendingFrames(), 0u);
}

TEST(AnimatedValue, ANewRequestStartsFromWhereTheValueIs) {
  ManualScheduler frames;
  AnimatedValue value(frames, 0);
  value.setValue(timingTo(100, 100));
  frames.advance(50);
  frames.runFrame();  // 87.5
  value.setValue(timingTo(0, 100));
  frames.advance(50);
  frames.runFrame();
  EXPECT_NEAR(value.value(), 87.5 - 87.5 * 0.875, 1e-9);
}

TEST(AnimatedValue, NoNumbersAreSetAtOnce) {
  // Start value, target: the value is the target at once, without frames.
  const std::vector<std::pair<double, double>> cases{
      {NOT_A_NUMBER, 5}, {5, NOT_A_NUMBER}, {std::numeric_limits<double>::infinity(), 1}};
  for (const auto& [start, target] : cases) {
    ManualScheduler frames;
    AnimatedValue value(frames, start);
    int changes = 0;
    Subscription stop = value.subscribe([&] { ++changes; });
    value.setValue(timingTo(target));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(value.animating());
    EXPECT_TRUE(value.value() == target || (std::isnan(value.value()) && std::isnan(target)));
  }
}

TEST(AnimatedValue, AListenerThatWritesDuringAStepHasTheLastWord) {
  ManualScheduler frames;
  AnimatedValue value(frames, 0);
  Subscription clamp = value.subscribe([&] {
    if (value.value() > 50) value.setValue(50);
  });
  value.setValue(timingTo(100, 100));
  frames.advance(100);
  frames.runFrame();
  EXPECT_EQ(value.value(), 50);
  EXPECT_EQ(frames.pendingFrames(), 0u);
}

TEST(AnimatedValue, GoingAwayCancelsItsFrame) {
  ManualScheduler frames;
  {
    AnimatedValue value(frames, 0);
    value.setValue(timingTo(1));
    EXPECT_EQ(frames.pendingFrames(), 1u);
  }
  EXPECT_EQ(frames.pendingFrames(), 0u);
}

// Slides by an animated offset; `stillValue` is read outside the style and must not
// make the view redraw.
class Slider;
struct SliderProps {
  Slider** self = nullptr;
  int* draws = nullptr;
  friend bool operator==(const SliderProps&, const SliderProps&) = default;
};
class Slider final : public ComponentWith<SliderProps> {
 public:
  Slider(Runtime& runtime, SliderProps props)
      : ComponentWith(runtime, props), offset(runtime, 0), stillValue(runtime, 0) {
    *props.self = this;
  }
  View render() override {
    ++*props().draws;
    const double unused = stillValue.value();
    (void)unused;
    return AnimatedView(animatedStyle(
        *this, [this] { return Style{transform(translateScale(offset.value(), 0, 1))}; }));
  }
  AnimatedValue offset;
  AnimatedValue stillValue;
};

TEST(AnimatedStyle, TheViewRedrawsOnEveryChangeOfTheValuesItsStyleRead) {
  Slider* slider = nullptr;
  int draws = 0;
  testing::PageHarness page;
  page.mount(component<Slider>({&slider, &draws}));
  EXPECT_EQ(page.html(), "<div style=\"transform:translate(0px, 0px) scale(1);\"></div>");

  slider->stillValue.setValue(9);
  page.frame();
  EXPECT_EQ(draws, 1);

  slider->offset.setValue(timingTo(140, 240));
  page.frames(400);
  EXPECT_EQ(page.html(), "<div style=\"transform:translate(140px, 0px) scale(1);\"></div>");
  EXPECT_EQ(draws, 1 + 15);  // one drawing per 16 ms frame until the 240 ms are over
  const int settled = draws;
  page.frames(200);
  EXPECT_EQ(draws, settled);
}

}  // namespace
}  // namespace velmora
