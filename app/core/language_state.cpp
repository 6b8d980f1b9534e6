#include "app/core/language_state.h"

#include <utility>

#include "app/core/language.h"

namespace velmora {

LanguageState::LanguageState(std::string_view systemLanguage, StorageBackend* storage)
    : systemLanguage_(systemLanguage),
      storage_(storage),
      context_(LanguageContext{makeTranslator(systemLanguage), "", std::string(SYSTEM_LANGUAGE),
                               [this](std::string_view preference) { setLang(preference); }}) {
  context_.update([](LanguageContext& context) { context.lang = context.t.language(); });
  setTranslateNowLanguage(lang());
}

void LanguageState::loadSavedPreference() {
  if (!storage_) return;
  const std::optional<std::string> saved = storageGet(*storage_, LANGUAGE_STORAGE_KEY);
  if (saved && isLanguageChoice(*saved)) applyPreference(*saved);
}

void LanguageState::setLang(std::string_view preference) {
  if (!isLanguageChoice(preference)) return;
  applyPreference(preference);
  if (storage_) storageSet(*storage_, LANGUAGE_STORAGE_KEY, preference);
}

void LanguageState::applyPreference(std::string_view preference) {
  const std::string_view effective =
      preference == SYSTEM_LANGUAGE ? std::string_view(systemLanguage_) : preference;
  context_.update([preference, effective](LanguageContext& context) {
    context.langPref = std::string(preference);
    // The translator is rebuilt only when the effective language changes.
    if (context.t.language() != effective) context.t = makeTranslator(effective);
    context.lang = context.t.language();
  });
  setTranslateNowLanguage(lang());
}

}  // namespace velmora
