// The look-up walk, its fall-backs, the whole-object form and interpolation, first on
// small tables of its own (translate_tables/), then on the tables the program ships.
#include <gtest/gtest.h>

#include "app/core/localized_date.h"
#include "app/core/translate.h"

namespace velmora {

// The small tables of translate_tables/, compiled like the shipped ones.
Catalogue translateTestCatalogue();

namespace {

LanguageTable testTable(std::string_view code) {
  const Catalogue tables = translateTestCatalogue();
  for (const CatalogueLanguage& language : tables.languages) {
    if (language.code == code) return LanguageTable(tables.shape, language.texts);
  }
  return LanguageTable(tables.shape, {});
}

const LanguageTable ENGLISH_TABLE = testTable("en");
const LanguageTable GERMAN_TABLE = testTable("de");
const LanguageTable FRENCH_TABLE = testTable("fr");
const LanguageTable JAPANESE_TABLE = testTable("ja");

Translator german() { return Translator("de", &GERMAN_TABLE, &ENGLISH_TABLE); }

TEST(Translate, WalksTheLanguageThenEnglishThenGivesTheKey) {
  const Translator t = german();
  EXPECT_EQ(t.translate("common.cancel"), "Abbrechen");
  EXPECT_EQ(t.translate("apostle.peter"), "Peter");            // English fall-back
  EXPECT_EQ(t.translate("fest.easter.name"), "Ostern");
  EXPECT_EQ(t.translate("fest.easter.rule"), "First Sunday");  // missing in a German record
  EXPECT_EQ(t.translate("gone.value"), "gone.value");          // null ends the walk
  EXPECT_EQ(t.translate("empty.text"), "");                    // an empty text is a value
  EXPECT_EQ(t.translate("weekday.short.1"), "M");              // an array element by index
}

TEST(Translate, MissingKeysAndWholeValuesAsTextGiveTheKey) {
  const Translator t = german();
  for (const char* key : {"no.such.key", "", "common", "common.", ".common.ok", "common.ok.more",
                          "fest.easter", "weekday.short", "weekday.short.7", "weekday.short.x"}) {
    EXPECT_EQ(t.translate(key), key) << key;
    EXPECT_EQ(t.translate(key, {{"y", 1}}), key) << key;
  }
}

TEST(Translate, ReturnObjectsGivesRecordsArraysAndRawTexts) {
  const Translator t = german();
  const TranslatedValue easter = t.translate("fest.easter", returnObjects);
  ASSERT_TRUE(easter.isRecord());
  EXPECT_EQ(easter.member("name").text(), "Ostern");
  EXPECT_TRUE(easter.member("rule").isNothing());  // the German record itself has no rule

  const TranslatedValue days = t.translate("weekday.short", returnObjects);
  ASSERT_TRUE(days.isArray());
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days[0].text(), "S");
  EXPECT_TRUE(days[7].isNothing());

  const TranslatedValue label = t.translate("preview.label", returnObjects);
  EXPECT_TRUE(label.isText());
  EXPECT_EQ(label.text(), "Vorschau: {{d}}.{{m}}.{{y}}");  // not interpolated

  const TranslatedValue missing = t.translate("no.such.key", returnObjects);
  EXPECT_TRUE(missing.isText());
  EXPECT_EQ(missing.text(), "no.such.key");
  EXPECT_EQ(missing.size(), 0u);
  EXPECT_TRUE(missing.member("text").isNothing());
}

TEST(Translate, InterpolatesNamedPlaceholders) {
  const Translator t = german();
  const Translator english("en", &ENGLISH_TABLE, &ENGLISH_TABLE);
  EXPECT_EQ(t.translate("preview.label", {{"y", 2026}, {"m", 4}, {"d", 5}}), "Vorschau: 5.4.2026");
  EXPECT_EQ(english.translate("preview.label", {{"y", 2026}, {"m", 4}, {"d", 5}}), "Preview: 2026-4-5");
  // A missing or absent parameter leaves its placeholder.
  EXPECT_EQ(english.translate("sheet.seasonBody", {{"name", "Winter"}}),
            "Now highlighted: Winter ({{range}}).");
  EXPECT_EQ(english.translate("sheet.seasonBody", {{"name", "Winter"}, {"range", std::monostate{}}}),
            "Now highlighted: Winter ({{range}}).");
  EXPECT_EQ(english.translate("sheet.seasonBody"), "Now highlighted: {{name}} ({{range}}).");
}

TEST(Interpolate, OnlyWellFormedPlaceholdersAreReplaced) {
  const TranslationParam params[] = {{"n", -42}, {"a_1", "x"}, {"empty", ""}};
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"{{n}}", "-42"},
      {"{{n}}{{n}}", "-42-42"},
      {"{{a_1}}!", "x!"},
      {"[{{empty}}]", "[]"},
      {"{{{{n}}}}", "{{-42}}"},
      {"{{ n }}", "{{ n }}"},
      {"{{n}", "{{n}"},
      {"{{}}", "{{}}"},
      {"{{unknown}}", "{{unknown}}"},
      {"{{n", "{{n"},
      {"}}{{", "}}{{"},
      {"plain", "plain"},
      {"{{N}}", "{{N}}"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(interpolate(text, params), expected) << text;
  }
}

// A counted text takes the form its language uses for the count: one and other in English
// and German (0 is plural), French (0 is singular), one form for every count in Japanese.
TEST(Translate, CountedTextsTakeTheLanguagesForm) {
  struct Case {
    const LanguageTable* table;
    const char* code;
    std::int64_t count;
    const char* expected;
  };
  const Case cases[] = {
      {&ENGLISH_TABLE, "en", 1, "in 1 day"},     {&ENGLISH_TABLE, "en", 2, "in 2 days"},
      {&ENGLISH_TABLE, "en", 0, "in 0 days"},    {&ENGLISH_TABLE, "en", -1, "in -1 day"},
      {&GERMAN_TABLE, "de", 1, "in 1 Tag"},      {&GERMAN_TABLE, "de", 11, "in 11 Tagen"},
      {&FRENCH_TABLE, "fr", 0, "dans 0 jour"},   {&FRENCH_TABLE, "fr", 1, "dans 1 jour"},
      {&FRENCH_TABLE, "fr", 2, "dans 2 jours"},  {&JAPANESE_TABLE, "ja", 1, "あと1日"},
      {&JAPANESE_TABLE, "ja", 12, "あと12日"},
  };
  for (const Case& c : cases) {
    const Translator t(c.code, c.table, &ENGLISH_TABLE);
    EXPECT_EQ(t.translateCount("days", c.count), c.expected) << c.code << " " << c.count;
  }
}

TEST(Translate, CountedTextsFallBackAndInterpolate) {
  const Translator t = german();
  // A form German lacks comes from English; a record with "other" alone serves every count.
  EXPECT_EQ(t.translateCount("feasts", 1, {{"month", "Mai"}}), "1 feasts in Mai");
  EXPECT_EQ(t.translateCount("feasts", 3), "3 feasts in {{month}}");
  // Nothing counted there: the key, as translate gives it.
  EXPECT_EQ(t.translateCount("common.ok", 1), "common.ok");
  EXPECT_EQ(t.translateCount("no.such", 2), "no.such");
  EXPECT_EQ(t.translateCount("days", 1, returnObjects).text(), "in {{count}} Tag");
}

TEST(Translate, SplitsATextAroundItsPlaceholder) {
  struct Case {
    const char* text;
    const char* before;
    const char* after;
    bool found;
  };
  const Case cases[] = {
      {"in {{count}} days", "in ", " days", true},
      {"あと{{count}}日", "あと", "日", true},
      {"{{count}}", "", "", true},
      {"{{count}} {{count}}", "", " {{count}}", true},  // the first one
      {"no count here", "no count here", "", false},
      {"{{counts}} {{ count}}", "{{counts}} {{ count}}", "", false},
  };
  for (const Case& c : cases) {
    const PlaceholderSplit split = splitAtPlaceholder(c.text, "count");
    EXPECT_EQ(split.before, c.before) << c.text;
    EXPECT_EQ(split.after, c.after) << c.text;
    EXPECT_EQ(split.found, c.found) << c.text;
  }
}

// The shipped tables.
// Every shipped table is whole (the fall-back to English is tested on the small tables).
TEST(TranslateShippedTables, FrenchIsFrenchThroughout) {
  const Translator french = makeTranslator("fr");
  EXPECT_EQ(french.language(), "fr");
  EXPECT_EQ(french.translate("apostle.peter"), "Pierre");
  EXPECT_EQ(french.translate("fest.easter.name"), "Pâques");
  EXPECT_EQ(french.translate("no.such.key"), "no.such.key");
}

TEST(TranslateShippedTables, WholeValuesAndDates) {
  const Translator german = makeTranslator("de");
  const TranslatedValue days = german.translate("weekday.full", returnObjects);
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days[0].text(), "Sonntag");
  EXPECT_EQ(days[6].text(), "Samstag");
  const CivilDay april5{2026, 3, 5};
  EXPECT_EQ(german.translate("preview.label", {{"date", localizedDate(april5, german)}}),
            "Vorschau: 5.4.2026");
  const Translator english = makeTranslator("en");
  EXPECT_EQ(english.translate("preview.label", {{"date", localizedDate(april5, english)}}),
            "Preview: 4/5/2026");
  EXPECT_EQ(makeTranslator("en").translate("fest.easter"), "fest.easter");
  const TranslatedValue easter = makeTranslator("en").translate("fest.easter", returnObjects);
  EXPECT_EQ(easter.member("name").text(), "Easter");
  EXPECT_EQ(easter.member("rule").text(), "First Sunday after the spring full moon");
}

TEST(TranslateShippedTables, CodesWithoutATableTranslateFromEnglish) {
  for (const char* code : {"it", "", "EN", "system"}) {
    const Translator t = makeTranslator(code);
    EXPECT_EQ(t.language(), "en") << code;
    EXPECT_EQ(t.translate("common.cancel"), "Cancel") << code;
  }
}

}  // namespace
}  // namespace velmora
