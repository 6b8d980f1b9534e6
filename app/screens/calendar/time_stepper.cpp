#include "app/screens/calendar/time_stepper.h"

#include "app/core/date_text.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

View stepButton(const Palette& tc, const char* sign, Function<void()> onPress) {
  return pressable({.surface = div(width(54), height(38), radius(10), background(tc.face),
                                   alignItems("center"), justifyContent("center"),
                                   text(sign, color(tc.gold), fontSize(20), fontWeight(700))),
                    .onPress = std::move(onPress)});
}

}  // namespace

View timeStepper(const Palette& tc, int value, Function<void()> onMinus,
                 Function<void()> onPlus, const std::string& label) {
  return column(alignItems("center"), gap(6), stepButton(tc, "＋", std::move(onPlus)),
                text(twoDigits(value), color(tc.ink), fontSize(30), fontWeight(700), width(64),
                     textAlign("center"), tabularNumbers()),
                stepButton(tc, "－", std::move(onMinus)),
                text(label, color(tc.inkFaint), fontSize(12)));
}

}  // namespace velmora
