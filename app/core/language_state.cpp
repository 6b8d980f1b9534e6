#include "app/core/language_state.h"

#include <utility>

#include "app/core/language.h"

namespace velmora {

LanguageContext defaultLanguageContext(std::string_view systemLanguage) {
  Translator translator = makeTranslator(systemLanguage);
  std::string language = translator.language();
  return {std::move(translator), std::move(language), std::string(SYSTEM_LANGUAGE),
          [](std::string_view) {}};
}

LanguageState::LanguageState(std::string_view systemLanguage, PreferenceStorage storage,
                             std::function<void()> onChange)
    : systemLanguage_(systemLanguage),
      storage_(std::move(storage)),
      onChange_(std::move(onChange)),
      preference_(SYSTEM_LANGUAGE),
      translator_(makeTranslator(systemLanguage)) {
  setTranslateNowLanguage(translator_.language());
}

void LanguageState::loadSavedPreference() {
  if (!storage_.get) return;
  storage_.get(LANGUAGE_STORAGE_KEY, [this](std::optional<std::string> saved) {
    if (saved && isLanguageChoice(*saved)) applyPreference(*saved);
  });
}

void LanguageState::setLang(std::string_view preference) {
  if (!isLanguageChoice(preference)) return;
  applyPreference(preference);
  if (storage_.set) storage_.set(LANGUAGE_STORAGE_KEY, preference);
}

void LanguageState::applyPreference(std::string_view preference) {
  preference_ = std::string(preference);
  const std::string_view effective =
      preference == SYSTEM_LANGUAGE ? std::string_view(systemLanguage_) : preference;
  // The translator is rebuilt only when the effective language changes.
  if (translator_.language() != effective) translator_ = makeTranslator(effective);
  setTranslateNowLanguage(translator_.language());
  if (onChange_) onChange_();
}

LanguageContext LanguageState::context() {
  return {translator_, translator_.language(), preference_,
          [this](std::string_view preference) { setLang(preference); }};
}

}  // namespace velmora
