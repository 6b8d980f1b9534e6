#pragma once
// The interface language of the running page: the saved preference ("system" or a code),
// the effective language and its translator. LanguageContext is what views read.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/translate.h"

namespace velmora {

// The storage key of the language preference.
inline constexpr std::string_view LANGUAGE_STORAGE_KEY = "appLang";

// The shared language state every view reads.
struct LanguageContext {
  Translator t;             // translate in the effective language
  std::string lang;         // the effective language code
  std::string langPref;     // "system" or one of the nine codes
  std::function<void(std::string_view preference)> setLang;
};

// The context of views outside the language state, and before it exists: the system
// language, preference "system", and a setLang that does nothing.
LanguageContext defaultLanguageContext(std::string_view systemLanguage);

// Where the preference is kept: the page's storage wrappers in the app, a fake in tests.
struct PreferenceStorage {
  // Reads a key; `done` receives the text, or nothing when it is absent or unreadable.
  std::function<void(std::string_view key, std::function<void(std::optional<std::string>)> done)> get;
  // Writes a key; failures are ignored.
  std::function<void(std::string_view key, std::string_view value)> set;
};

// Owns the preference and the translator of the effective language. Lives at the root of
// the interface for the whole run.
class LanguageState {
 public:
  // `onChange` runs after every change of the preference (views redraw).
  LanguageState(std::string_view systemLanguage, PreferenceStorage storage,
                std::function<void()> onChange);
  // Callbacks handed out hold this state's address.
  LanguageState(const LanguageState&) = delete;
  LanguageState& operator=(const LanguageState&) = delete;

  // Reads the saved preference once; a value that is not a language choice is ignored.
  void loadSavedPreference();
  // Sets the preference at once and saves it; a value that is not a choice is ignored.
  void setLang(std::string_view preference);

  const Translator& translator() const { return translator_; }
  const std::string& lang() const { return translator_.language(); }
  const std::string& langPref() const { return preference_; }
  // A snapshot for the views; its setLang calls this state's setLang.
  LanguageContext context();

 private:
  void applyPreference(std::string_view preference);

  std::string systemLanguage_;
  PreferenceStorage storage_;
  std::function<void()> onChange_;
  std::string preference_;
  Translator translator_;
};

}  // namespace velmora
