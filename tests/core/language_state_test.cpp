// The language preference: loaded once from storage (only a valid choice counts), set and
// saved at once, and the translator and translateNow that follow it.
#include <gtest/gtest.h>

#include "app/core/language_state.h"

namespace velmora {
namespace {

TEST(LanguageState, StartsOnTheSystemLanguage) {
  MemoryStorage storage;
  LanguageState state("fr", &storage);
  EXPECT_EQ(state.langPref(), "system");
  EXPECT_EQ(state.lang(), "fr");
  EXPECT_EQ(state.translator().translate("fest.easter.name"), "Pâques");
  EXPECT_EQ(translateNow("fest.easter.name"), "Pâques");
}

TEST(LanguageState, SavedChoiceReplacesSystemAndBadOnesAreIgnored) {
  struct Case {
    std::optional<std::string> saved;
    const char* expectedPreference;
    const char* expectedLanguage;
  };
  const Case cases[] = {
      {"ja", "ja", "ja"},
      {"system", "system", "de"},
      {"it", "system", "de"},
      {"", "system", "de"},
      {"JA", "system", "de"},
      {std::nullopt, "system", "de"},
  };
  for (const auto& [saved, expectedPreference, expectedLanguage] : cases) {
    MemoryStorage storage;
    if (saved) storage.setItem("appLang", *saved);
    LanguageState state("de", &storage);
    state.loadSavedPreference();
    EXPECT_EQ(state.langPref(), expectedPreference) << saved.value_or("(nothing)");
    EXPECT_EQ(state.lang(), expectedLanguage) << saved.value_or("(nothing)");
  }
}

TEST(LanguageState, SetLangTakesEffectAtOnceAndIsSaved) {
  MemoryStorage storage;
  int changes = 0;
  LanguageState state("en", &storage);
  const Subscription observed(state.observe([&] { ++changes; }));
  state.state().setLang("ja");
  EXPECT_EQ(state.lang(), "ja");
  EXPECT_EQ(state.langPref(), "ja");
  EXPECT_EQ(state.state().t.language(), "ja");
  EXPECT_EQ(storage.getItem("appLang"), "ja");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(translateNow("common.cancel"), makeTranslator("ja").translate("common.cancel"));

  // After a restart the saved choice comes back.
  LanguageState restarted("en", &storage);
  restarted.loadSavedPreference();
  EXPECT_EQ(restarted.lang(), "ja");

  state.setLang("system");
  EXPECT_EQ(state.lang(), "en");
  EXPECT_EQ(storage.getItem("appLang"), "system");

  // Not a choice: nothing changes and nothing is saved.
  state.setLang("it");
  EXPECT_EQ(state.langPref(), "system");
  EXPECT_EQ(storage.getItem("appLang"), "system");
  EXPECT_EQ(changes, 2);
}

TEST(LanguageState, WorksWithoutStorage) {
  LanguageState state("zh-TW", nullptr);
  state.loadSavedPreference();
  state.setLang("de");
  EXPECT_EQ(state.lang(), "de");
}

}  // namespace
}  // namespace velmora
