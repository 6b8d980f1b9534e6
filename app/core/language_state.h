#pragma once
// The interface language of the running page: the saved preference ("system" or a code),
// the effective language and its translator. LanguageState is the language provider: views
// read its LanguageContext (Component::read) and redraw when the language changes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/function.h"
#include "app/core/language_table.h"
#include "app/core/state_store.h"
#include "app/core/storage.h"
#include "app/core/subscription.h"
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

// Asks for a delivered language's texts, served at `address`; they come back through
// LanguageState::textsArrived.
using FetchLanguageTexts = Function<void(std::string_view code, std::string_view address)>;

// Owns the preference and the translator of the effective language. Lives at the root of
// the interface for the whole run.
class LanguageState {
 public:
  // `storage` (may be null: nothing is kept) keeps the preference between runs. A language
  // whose texts `tables` must be given (the page's) is fetched through `fetch` when it is
  // first needed; until its texts arrive the state stays as it was.
  LanguageState(std::string_view systemLanguage, StorageBackend* storage,
                LanguageTables& tables = programLanguageTables(), FetchLanguageTexts fetch = {});
  // Callbacks handed out hold this state's address.
  LanguageState(const LanguageState&) = delete;
  LanguageState& operator=(const LanguageState&) = delete;

  // Settles the preference at start: the saved one, or "system" when none is saved, the
  // storage cannot be read, or the saved value is not a language choice.
  void loadSavedPreference();
  // Sets the preference and saves it; a value that is not a choice is ignored. It takes
  // effect at once, or when the language's texts arrive, even when the storage refuses it.
  void setLang(std::string_view preference);
  // The fetched texts of a language, or nothing when they could not be read: the waiting
  // preference then takes effect (in English where the texts were refused).
  void textsArrived(std::string_view code, std::string texts);
  // Whether the preference in effect is the last one set (no language's texts awaited).
  bool ready() const { return !waiting_; }

  const LanguageContext& state() const { return context_.state(); }
  // The listener hears every change of the preference.
  Subscription observe(Action listener) { return context_.observe(std::move(listener)); }

  const Translator& translator() const { return state().t; }
  const std::string& lang() const { return state().lang; }
  const std::string& langPref() const { return state().langPref; }

 private:
  void applyPreference(std::string_view preference);
  // Whether the texts of `code` are on their way (asking for them when not yet asked).
  bool awaitingTexts(std::string_view code);

  std::string systemLanguage_;
  StorageBackend* storage_;
  LanguageTables& tables_;
  FetchLanguageTexts fetch_;
  StateStore<LanguageContext> context_;
  std::optional<std::string> waiting_;  // the preference that waits for its texts
  std::vector<std::string> awaited_;    // languages whose texts were asked for
  std::vector<std::string> refused_;    // languages whose texts could not be had
};

}  // namespace velmora
