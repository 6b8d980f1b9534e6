#include "app/screens/settings/language_sheet.h"

#include <utility>
#include <vector>

#include "app/core/language.h"
#include "app/screens/settings/choice_sheet.h"

namespace velmora {

std::string languageChoiceLabel(std::string_view preference, const Translator& t) {
  if (preference == SYSTEM_LANGUAGE) return t.translate("settings.langSystem");
  const std::string_view name = languageName(preference);
  return std::string(name.empty() ? preference : name);
}

View languageSheet(LanguageSheetProps props) {
  const LanguageContext& language = props.app->language.state();
  std::vector<ChoiceOption> options;
  for (const std::string_view choice : LANGUAGE_CHOICES) {
    options.push_back({std::string(choice), languageChoiceLabel(choice, language.t)});
  }
  return choiceSheet({.app = props.app,
                      .visible = props.visible,
                      .onClose = std::move(props.onClose),
                      .name = language.t.translate("settings.language"),
                      .options = std::move(options),
                      .current = language.langPref,
                      .onChoose = [setLang = language.setLang](const std::string& code) {
                        setLang(code);
                      }});
}

}  // namespace velmora
