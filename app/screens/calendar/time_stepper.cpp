#include "app/screens/calendar/time_stepper.h"

#include "app/core/date_text.h"
#include "app/screens/calendar/calendar_model.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

struct StepperProps {
  TimeStepperProps stepper;
  const Palette* tc = nullptr;
};

View stepButton(const Palette& tc, const char* sign, std::string name, Action onPress) {
  return pressable({.surface = div(width(54), height(38), radius(10), background(tc.face),
                                   alignItems("center"), justifyContent("center"),
                                   text(sign, color(tc.gold), fontSize(20), fontWeight(700))),
                    .onPress = std::move(onPress),
                    .name = std::move(name)});
}

// It remembers whether a first digit typed waits for a second; any step ends the number.
class TimeStepper final : public ComponentWith<StepperProps> {
 public:
  TimeStepper(Runtime& runtime, StepperProps props) : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    const TimeStepperProps& stepper = props().stepper;
    const Palette& tc = *props().tc;
    const std::string shown = twoDigits(stepper.value);
    const View value = text(
        shown, attr("role", "spinbutton"), attr("tabindex", "0"), attr("aria-label", stepper.name),
        attr("aria-valuenow", stepper.value), attr("aria-valuemin", 0),
        attr("aria-valuemax", stepper.highest), attr("aria-valuetext", shown),
        onKeyDown([this](Event& event) { keyPressed(event); }), color(tc.ink), fontSize(30),
        fontWeight(700), width(64), textAlign("center"), tabularNumbers());
    return column(alignItems("center"), gap(6), onWheel([this](Event& event) { turned(event); }),
                  stepButton(tc, "＋", stepper.name + " +", [this] { step(&TimeStepperProps::onPlus); }),
                  value,
                  stepButton(tc, "－", stepper.name + " −", [this] { step(&TimeStepperProps::onMinus); }),
                  text(stepper.label, color(tc.inkFaint), fontSize(12)));
  }

 private:
  void step(Action TimeStepperProps::*direction) {
    awaitsSecond_ = false;
    (props().stepper.*direction)();
  }

  void keyPressed(Event& event) {
    const std::string& key = event.data().key;
    if (key == "ArrowUp" || key == "ArrowDown") {
      event.preventDefault();
      step(key == "ArrowUp" ? &TimeStepperProps::onPlus : &TimeStepperProps::onMinus);
      return;
    }
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') return;
    event.preventDefault();
    const TimeStepperProps& stepper = props().stepper;
    const TypedNumber typed =
        typeDigit({stepper.value, awaitsSecond_}, key[0] - '0', stepper.highest);
    awaitsSecond_ = typed.awaitsSecond;
    stepper.onTyped(typed.value);
  }

  // One step for each turn of the wheel: away from the user up, towards the user down.
  void turned(Event& event) {
    const double delta = event.data().wheelDelta;
    if (delta == 0) return;
    event.preventDefault();
    step(delta < 0 ? &TimeStepperProps::onPlus : &TimeStepperProps::onMinus);
  }

  bool awaitsSecond_ = false;
};

}  // namespace

View timeStepper(TimeStepperProps stepper, const Palette& tc) {
  return component<TimeStepper>({std::move(stepper), &tc});
}

}  // namespace velmora
