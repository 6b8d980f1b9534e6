#include "app/screens/controls/toggle_switch.h"

#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {

View toggleSwitch(bool on, const std::string& name, const Palette& tc, Action onPress) {
  return pressable(
      {.surface = div(width(44), height(26), radius(13), background(on ? tc.gold : tc.line),
                      padding(2), alignItems(on ? "flex-end" : "flex-start"),
                      div(width(22), height(22), radius(11), background(on ? tc.bg : "#fff"))),
       .onPress = std::move(onPress),
       .pressedOpacity = 1,
       .role = ControlRole::toggleSwitch,
       .on = on,
       .name = name});
}

}  // namespace velmora
