#include "app/screens/settings/choice_sheet.h"

#include <utility>

#include "app/core/palette.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

class ChoiceSheet final : public ComponentWith<ChoiceSheetProps> {
 public:
  ChoiceSheet(Runtime& runtime, ChoiceSheetProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::shownTheme));
    return paletteSheet({.stack = &app.sheets,
                         .tc = &tc,
                         .visible = props().visible,
                         .onClose = props().onClose,
                         .title = props().name,
                         .content = [this, &tc] { return list(tc); },
                         .cardStyle = {width("88%"), maxHeight("76%"), radius(20), padding(8, 0)}});
  }

 private:
  View list(const Palette& tc) const {
    const ChoiceSheetProps& shown = props();
    std::vector<View> rows;
    for (const ChoiceOption& option : shown.options) {
      const bool first = &option == &shown.options.front();
      const bool chosen = option.key == shown.current;
      rows.push_back(pressable(
          {.surface = row(alignItems("center"), justifyContent("space-between"), padding(14, 20),
                          first ? Style{} : Style{borderTop(1, tc.line)},
                          text(option.label, color(tc.ink), fontSize(16)),
                          chosen ? text("✓", color(tc.gold), fontSize(16), fontWeight(700))
                                 : View{}),
           .onPress =
               [onChoose = shown.onChoose, onClose = shown.onClose, key = option.key] {
                 onChoose(key);
                 onClose();
               },
           .role = ControlRole::radio,
           .on = chosen,
           .name = option.label},
          key(option.key)));
    }
    // One choice of several, the chosen one checked.
    return div(attr("class", "scroll-quiet"), attr("role", "radiogroup"),
               attr("aria-label", shown.name), std::move(rows));
  }
};

}  // namespace

View choiceSheet(ChoiceSheetProps props) { return component<ChoiceSheet>(std::move(props)); }

}  // namespace velmora
