// The system language from the platform's preferred tags, and the picker's tables.
#include <gtest/gtest.h>

#include "app/core/language.h"

namespace velmora {
namespace {

TEST(Language, TagsMapToTables) {
  struct Case {
    const char* tag;
    const char* expected;
  };
  const Case cases[] = {
      {"zh-Hant-TW", "zh-TW"}, {"zh-HK", "zh-TW"},  {"zh_TW", "zh-TW"},   {"zh_HK", "zh-TW"},
      {"zh-TW", "zh-TW"},      {"zh-Hant", "zh-TW"}, {"zh-Hans-CN", "zh-CN"}, {"zh-SG", "zh-CN"},
      {"zh-MO", "zh-CN"},      {"zh", "zh-CN"},     {"ja-JP", "ja"},      {"ko-KR", "ko"},
      {"pt-PT", "pt-BR"},      {"pt-BR", "pt-BR"},  {"de-AT", "de"},      {"fr-CA", "fr"},
      {"es-419", "es"},        {"en-GB", "en"},     {"it-IT", "en"},      {"nl", "en"},
      // Matching is case-sensitive.
      {"ZH-TW", "en"},         {"", "en"},
  };
  for (const auto& [tag, expected] : cases) {
    EXPECT_EQ(languageOfTag(tag), expected) << tag;
  }
}

TEST(Language, PlatformAnswersAreTakenInOrder) {
  EXPECT_EQ(detectSystemLanguage({{"de-DE", "fr-FR"}, "ja", "ko_KR"}), "de");
  EXPECT_EQ(detectSystemLanguage({{}, "ja", "ko_KR"}), "ja");
  EXPECT_EQ(detectSystemLanguage({{}, "", "ko_KR"}), "ko");
  // A platform that reports no language at all.
  EXPECT_EQ(detectSystemLanguage({}), "en");
}

TEST(Language, ChoicesAndNames) {
  EXPECT_EQ(LANGUAGE_CHOICES.front(), "system");
  for (const auto& language : LANGUAGE_NAMES) {
    EXPECT_TRUE(isLanguageChoice(language.code)) << language.code;
    EXPECT_EQ(languageName(language.code), language.name);
  }
  EXPECT_TRUE(isLanguageChoice("system"));
  EXPECT_EQ(languageName("fr"), "Français");
  EXPECT_EQ(languageName("pt-BR"), "Português (BR)");
  for (const char* notChoice : {"it", "", "EN", "zh", "System"}) {
    EXPECT_FALSE(isLanguageChoice(notChoice)) << notChoice;
    EXPECT_TRUE(languageName(notChoice).empty()) << notChoice;
  }
}

TEST(Language, PluralForms) {
  struct Case {
    const char* code;
    std::int64_t count;
    const char* form;
  };
  const Case cases[] = {
      {"en", 1, "one"},    {"en", 0, "other"}, {"en", 2, "other"},  {"en", -1, "one"},
      {"de", 1, "one"},    {"de", 21, "other"}, {"es", 1, "one"},   {"es", 0, "other"},
      {"fr", 0, "one"},    {"fr", 1, "one"},   {"fr", 2, "other"},  {"pt-BR", 0, "one"},
      {"pt-BR", 2, "other"}, {"ja", 1, "other"}, {"ko", 1, "other"}, {"zh-CN", 1, "other"},
      {"zh-TW", 0, "other"}, {"it", 1, "one"},  {"", 2, "other"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pluralForm(c.code, c.count), c.form) << c.code << " " << c.count;
  }
}

}  // namespace
}  // namespace velmora
