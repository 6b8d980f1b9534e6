#include "app/screens/calendar/time_stepper.h"

#include "app/core/date_text.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

View stepButton(const Palette& tc, const char* sign, std::string name, Action onPress) {
  return pressable({.surface = div(width(54), height(38), radius(10), background(tc.face),
                                   alignItems("center"), justifyContent("center"),
                                   text(sign, color(tc.gold), fontSize(20), fontWeight(700))),
                    .onPress = std::move(onPress),
                    .name = std::move(name)});
}

}  // namespace

View timeStepper(const TimeStepperProps& stepper, const Palette& tc) {
  const std::string shown = twoDigits(stepper.value);
  const View value = text(
      shown, attr("role", "spinbutton"), attr("tabindex", "0"), attr("aria-label", stepper.name),
      attr("aria-valuenow", stepper.value), attr("aria-valuemin", 0),
      attr("aria-valuemax", stepper.highest), attr("aria-valuetext", shown),
      onKeyDown([onMinus = stepper.onMinus, onPlus = stepper.onPlus](Event& event) {
        const std::string& key = event.data().key;
        if (key != "ArrowUp" && key != "ArrowDown") return;
        event.preventDefault();
        (key == "ArrowUp" ? onPlus : onMinus)();
      }),
      color(tc.ink), fontSize(30), fontWeight(700), width(64), textAlign("center"),
      tabularNumbers());
  return column(alignItems("center"), gap(6),
                stepButton(tc, "＋", stepper.name + " +", stepper.onPlus), value,
                stepButton(tc, "－", stepper.name + " −", stepper.onMinus),
                text(stepper.label, color(tc.inkFaint), fontSize(12)));
}

}  // namespace velmora
