// The language preference: loaded once from storage (only a valid choice counts), set and
// saved at once, and the translator and translateNow that follow it.
#include <gtest/gtest.h>

#include <map>

#include "app/core/language_state.h"

namespace velmora {
namespace {

// Storage that answers from a map, at once or when the test releases the answer.
struct FakeStorage {
  std::map<std::string, std::string, std::less<>> values;
  std::function<void()> pendingAnswer;
  bool answerLater = false;

  PreferenceStorage door() {
    return {[this](std::string_view key, std::function<void(std::optional<std::string>)> done) {
              const auto found = values.find(key);
              std::optional<std::string> answer;
              if (found != values.end()) answer = found->second;
              if (answerLater) {
                pendingAnswer = [done, answer] { done(answer); };
              } else {
                done(answer);
              }
            },
            [this](std::string_view key, std::string_view value) {
              values[std::string(key)] = std::string(value);
            }};
  }
};

TEST(LanguageState, StartsOnTheSystemLanguage) {
  FakeStorage storage;
  LanguageState state("fr", storage.door(), nullptr);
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
    FakeStorage storage;
    if (saved) storage.values["appLang"] = *saved;
    LanguageState state("de", storage.door(), nullptr);
    state.loadSavedPreference();
    EXPECT_EQ(state.langPref(), expectedPreference) << saved.value_or("(nothing)");
    EXPECT_EQ(state.lang(), expectedLanguage) << saved.value_or("(nothing)");
  }
}

TEST(LanguageState, SetLangTakesEffectAtOnceAndIsSaved) {
  FakeStorage storage;
  int changes = 0;
  LanguageState state("en", storage.door(), [&] { ++changes; });
  LanguageContext context = state.context();
  context.setLang("ja");
  EXPECT_EQ(state.lang(), "ja");
  EXPECT_EQ(state.langPref(), "ja");
  EXPECT_EQ(storage.values["appLang"], "ja");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(translateNow("common.cancel"), makeTranslator("ja").translate("common.cancel"));

  // After a restart the saved choice comes back.
  LanguageState restarted("en", storage.door(), nullptr);
  restarted.loadSavedPreference();
  EXPECT_EQ(restarted.lang(), "ja");

  state.setLang("system");
  EXPECT_EQ(state.lang(), "en");
  EXPECT_EQ(storage.values["appLang"], "system");

  // Not a choice: nothing changes and nothing is saved.
  state.setLang("it");
  EXPECT_EQ(state.langPref(), "system");
  EXPECT_EQ(storage.values["appLang"], "system");
  EXPECT_EQ(changes, 2);
}

TEST(LanguageState, LateAnswerOfStorageStillApplies) {
  FakeStorage storage;
  storage.values["appLang"] = "ko";
  storage.answerLater = true;
  LanguageState state("en", storage.door(), nullptr);
  state.loadSavedPreference();
  EXPECT_EQ(state.lang(), "en");
  storage.pendingAnswer();
  EXPECT_EQ(state.lang(), "ko");
  EXPECT_EQ(state.context().lang, "ko");
  EXPECT_EQ(state.context().langPref, "ko");
}

TEST(LanguageState, WorksWithoutStorage) {
  LanguageState state("zh-TW", {}, nullptr);
  state.loadSavedPreference();
  state.setLang("de");
  EXPECT_EQ(state.lang(), "de");
}

TEST(LanguageState, DefaultContextReadsTheSystemLanguage) {
  const LanguageContext context = defaultLanguageContext("de");
  EXPECT_EQ(context.lang, "de");
  EXPECT_EQ(context.langPref, "system");
  EXPECT_EQ(context.t.translate("common.cancel"), makeTranslator("de").translate("common.cancel"));
  context.setLang("fr");  // does nothing
  EXPECT_EQ(context.lang, "de");
}

}  // namespace
}  // namespace velmora
