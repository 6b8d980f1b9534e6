#include "app/screens/settings/language_sheet.h"

#include <utility>
#include <vector>

#include "app/core/language.h"
#include "app/core/palette.h"
#include "app/screens/controls/modal_sheet.h"
#include "app/ui/component.h"
#include "app/ui/html.h"
#include "app/ui/pressable.h"

namespace velmora {
namespace {

class LanguageSheet final : public ComponentWith<LanguageSheetProps> {
 public:
  LanguageSheet(Runtime& runtime, LanguageSheetProps props)
      : ComponentWith(runtime, std::move(props)) {}

  View render() override {
    AppContext& app = *props().app;
    const Palette& tc = paletteFor(read(app.store, &AppState::themeKey));
    return paletteSheet({.stack = &app.sheets,
                         .tc = &tc,
                         .visible = props().visible,
                         .onClose = props().onClose,
                         .content = [this, &tc] { return list(tc); },
                         .cardStyle = {width("88%"), maxHeight("76%"), radius(20), padding(8, 0)}});
  }

 private:
  View list(const Palette& tc) {
    const LanguageContext& language = props().app->language.state();
    const Translator& t = read(props().app->language, &LanguageContext::t);
    const std::string& current = read(props().app->language, &LanguageContext::langPref);
    std::vector<View> rows;
    for (const std::string_view choice : LANGUAGE_CHOICES) {
      const bool first = choice == LANGUAGE_CHOICES.front();
      const std::string label = languageChoiceLabel(choice, t);
      rows.push_back(pressable(
          {.surface = row(alignItems("center"), justifyContent("space-between"), padding(14, 20),
                          first ? Style{} : Style{borderTop(1, tc.line)},
                          text(label, color(tc.ink), fontSize(16)),
                          choice == current ? text("✓", color(tc.gold), fontSize(16),
                                                   fontWeight(700))
                                            : View{}),
           .onPress =
               [setLang = language.setLang, onClose = props().onClose, code = std::string(choice)] {
                 setLang(code);
                 onClose();
               },
           .role = ControlRole::radio,
           .on = choice == current,
           .name = label},
          key(std::string(choice))));
    }
    // One choice of several, the chosen one checked.
    return div(attr("class", "scroll-quiet"), attr("role", "radiogroup"),
               attr("aria-label", t.translate("settings.language")), std::move(rows));
  }

};

}  // namespace

std::string languageChoiceLabel(std::string_view preference, const Translator& t) {
  if (preference == SYSTEM_LANGUAGE) return t.translate("settings.langSystem");
  const std::string_view name = languageName(preference);
  return std::string(name.empty() ? preference : name);
}

View languageSheet(LanguageSheetProps props) {
  return component<LanguageSheet>(std::move(props));
}

}  // namespace velmora
