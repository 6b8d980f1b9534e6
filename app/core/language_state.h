#pragma once
// The interface language of the running page: the saved preference ("system" or a code),
// the effective language and its translator. LanguageState is the language provider: views
// read its LanguageContext (Component::read) and redraw when the language changes.
#include <string>
#include <string_view>

#include "app/core/function.h"
#include "app/core/listener.h"
#include "app/core/state_store.h"
#include "app/core/storage.h"
#include "app/core/translate.h"

namespace velmora {

// The storage key of the language preference.
inline constexpr std::string_view LANGUAGE_STORAGE_KEY = "appLang";

// The shared language state every view reads.
struct LanguageContext {
  Translator t;             // translate in the effective language
  std::string lang;         // the effective language code
  std::string langPref;     // "system" or one of the nine codes
  Function<void(std::string_view preference)> setLang;
};

// Two translators are the same field when they translate into the same language.
template <>
struct FieldIdentity<Translator> {
  static bool same(const Translator& first, const Translator& second) {
    return first.language() == second.language();
  }
};

// Owns the preference and the translator of the effective language. Lives at the root of
// the interface for the whole run.
class LanguageState {
 public:
  // `storage` (may be null: nothing is kept) keeps the preference between runs.
  LanguageState(std::string_view systemLanguage, StorageBackend* storage);
  // Callbacks handed out hold this state's address.
  LanguageState(const LanguageState&) = delete;
  LanguageState& operator=(const LanguageState&) = delete;

  // Reads the saved preference once; a value that is not a language choice is ignored.
  void loadSavedPreference();
  // Sets the preference at once and saves it; a value that is not a choice is ignored.
  void setLang(std::string_view preference);

  const LanguageContext& state() const { return context_.state(); }
  // The listener hears every change of the preference.
  Unsubscribe observe(Listener listener) { return context_.observe(std::move(listener)); }

  const Translator& translator() const { return state().t; }
  const std::string& lang() const { return state().lang; }
  const std::string& langPref() const { return state().langPref; }

 private:
  void applyPreference(std::string_view preference);

  std::string systemLanguage_;
  StorageBackend* storage_;
  StateStore<LanguageContext> context_;
};

}  // namespace velmora
