// The language preference: loaded once from storage (only a valid choice counts), set and
// saved at once, and the translator that follows it; and, as the page has
// them, languages whose texts are fetched when first needed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/core/language_state.h"

namespace velmora {

// The small tables of translate_tables/ with English compiled in and the other languages
// served as files in VELMORA_DELIVERED_TABLES.
Catalogue deliveredTestCatalogue();

namespace {

// The file served at an address "/locales/<name>".
std::string served(std::string_view address) {
  const std::string name(address.substr(address.rfind('/')));
  std::ifstream file(VELMORA_DELIVERED_TABLES + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// `text` saved as Latin-1: each character of that set in one byte, as an editor or a server
// that re-encodes would leave it.
std::string inLatin1(std::string_view text) {
  std::string saved;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte == 0xC2 || byte == 0xC3) && at + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++at]);
      saved += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
    } else {
      saved += text[at];
    }
  }
  return saved;
}

TEST(LanguageTables, DeliveredTextsAreTakenOnceAndMustBeTheNamedFile) {
  LanguageTables tables(deliveredTestCatalogue());
  ASSERT_NE(tables.find("en"), nullptr);
  EXPECT_EQ(tables.find("de"), nullptr);
  const std::string_view address = tables.deliveredAddress("de");
  EXPECT_TRUE(address.starts_with("/locales/de-") && address.ends_with(".txt")) << address;
  EXPECT_TRUE(tables.deliveredAddress("en").empty());  // compiled in
  EXPECT_TRUE(tables.deliveredAddress("it").empty());  // unknown

  const std::string texts = served(address);
  ASSERT_FALSE(texts.empty());
  const std::string oneTooFew = texts.substr(0, texts.rfind(TEXT_END, texts.size() - 2) + 1);
  const std::string reEncoded = inLatin1(texts);
  ASSERT_NE(reEncoded, texts);  // the German fixture holds letters beyond ASCII
  std::string oneLetterChanged = texts;
  oneLetterChanged[oneLetterChanged.find("Abbrechen")] = 'a';
  // Refused: the page served in place of a missing file, a text too few, nothing, the
  // texts re-encoded (as many texts, but garbled), any change at all, and languages that
  // are not delivered.
  for (const std::string& wrong : {std::string("<!doctype html>"), oneTooFew, std::string(),
                                   reEncoded, oneLetterChanged}) {
    EXPECT_FALSE(tables.addDelivered("de", wrong)) << wrong;
  }
  EXPECT_FALSE(tables.addDelivered("it", texts));
  EXPECT_FALSE(tables.addDelivered("en", texts));
  EXPECT_EQ(tables.find("de"), nullptr);

  EXPECT_TRUE(tables.addDelivered("de", texts));
  EXPECT_FALSE(tables.addDelivered("de", texts));  // once
  const Translator german = makeTranslator("de", tables);
  EXPECT_EQ(german.language(), "de");
  EXPECT_EQ(german.translate("common.cancel"), "Abbrechen");
  EXPECT_EQ(german.translate("apostle.peter"), "Peter");  // English, compiled in, behind it
}

TEST(LanguageState, ADeliveredLanguageTakesEffectWhenItsTextsArrive) {
  LanguageTables tables(deliveredTestCatalogue());
  std::vector<std::string> asked;
  MemoryStorage storage;
  LanguageState state("de", &storage, tables, [&](std::string_view code, std::string_view address) {
    asked.push_back(std::string(code) + " " + std::string(address));
  });
  state.loadSavedPreference();
  EXPECT_FALSE(state.ready());
  EXPECT_EQ(state.lang(), "en");  // until German arrives
  ASSERT_EQ(asked, std::vector<std::string>{"de " + std::string(tables.deliveredAddress("de"))});

  // Another language while German is on its way, then German again: asked once each.
  state.setLang("fr");
  state.setLang("de");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(storage.getItem("appLang").value, "de");

  state.textsArrived("de", served(tables.deliveredAddress("de")));
  EXPECT_TRUE(state.ready());
  EXPECT_EQ(state.lang(), "de");
  EXPECT_EQ(state.langPref(), "de");
  EXPECT_EQ(state.translator().translate("common.cancel"), "Abbrechen");

  // French arriving late changes nothing; chosen later, it takes effect at once.
  state.textsArrived("fr", served(tables.deliveredAddress("fr")));
  EXPECT_EQ(state.lang(), "de");
  state.setLang("fr");
  EXPECT_TRUE(state.ready());
  EXPECT_EQ(state.lang(), "fr");
  EXPECT_EQ(asked.size(), 2u);
}

// A fetch that failed (nothing arrives) or texts that are not the served file leave the
// language in English, and it is not asked for again.
TEST(LanguageState, TextsThatCannotBeHadLeaveTheLanguageInEnglish) {
  struct Case {
    const char* what;
    std::string_view code;
    std::string arrived;
  };
  const LanguageTables addresses(deliveredTestCatalogue());
  const Case cases[] = {
      {"the fetch failed", "ja", ""},
      {"re-encoded as Latin-1", "de", inLatin1(served(addresses.deliveredAddress("de")))},
  };
  for (const Case& row : cases) {
    LanguageTables tables(deliveredTestCatalogue());
    int asked = 0;
    LanguageState state(row.code, nullptr, tables,
                        [&](std::string_view, std::string_view) { ++asked; });
    state.loadSavedPreference();
    EXPECT_FALSE(state.ready()) << row.what;
    state.textsArrived(row.code, row.arrived);
    EXPECT_TRUE(state.ready()) << row.what;
    EXPECT_EQ(state.langPref(), "system") << row.what;
    EXPECT_EQ(state.lang(), "en") << row.what;
    EXPECT_EQ(state.translator().translate("common.cancel"), "Cancel") << row.what;
    state.setLang(row.code);  // not asked again
    EXPECT_TRUE(state.ready()) << row.what;
    EXPECT_EQ(state.lang(), "en") << row.what;
    EXPECT_EQ(asked, 1) << row.what;
  }
}

TEST(LanguageState, StartsOnTheSystemLanguage) {
  MemoryStorage storage;
  LanguageState state("fr", &storage);
  EXPECT_EQ(state.langPref(), "system");
  EXPECT_EQ(state.lang(), "fr");
  EXPECT_EQ(state.translator().translate("fest.easter.name"), "Pâques");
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
  EXPECT_EQ(storage.getItem("appLang").value, "ja");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(state.translator().translate("common.cancel"),
            makeTranslator("ja").translate("common.cancel"));

  // After a restart the saved choice comes back.
  LanguageState restarted("en", &storage);
  restarted.loadSavedPreference();
  EXPECT_EQ(restarted.lang(), "ja");

  state.setLang("system");
  EXPECT_EQ(state.lang(), "en");
  EXPECT_EQ(storage.getItem("appLang").value, "system");

  // Not a choice: nothing changes and nothing is saved.
  state.setLang("it");
  EXPECT_EQ(state.langPref(), "system");
  EXPECT_EQ(storage.getItem("appLang").value, "system");
  EXPECT_EQ(changes, 2);
}

TEST(LanguageState, WorksWithoutStorage) {
  LanguageState state("zh-TW", nullptr);
  state.loadSavedPreference();
  state.setLang("de");
  EXPECT_EQ(state.lang(), "de");
}

// Storage that answers each read with `read` and keeps writes only when `keeps`.
class AnsweringStorage final : public StorageBackend {
 public:
  AnsweringStorage(StorageRead read, bool keeps) : read_(std::move(read)), keeps_(keeps) {}
  StorageRead getItem(std::string_view) override { return read_; }
  bool setItem(std::string_view, std::string_view value) override {
    if (keeps_) read_ = {std::string(value)};
    return keeps_;
  }
  bool removeItem(std::string_view) override { return keeps_; }

 private:
  StorageRead read_;
  bool keeps_;
};

// What the preference makes of each answer of the storage: a read that finds nothing or
// cannot read starts on the system language, and a refused write still changes the
// language for this run.
TEST(LanguageState, EachStorageAnswerLeadsToItsPreference) {
  struct Case {
    const char* what;
    StorageRead read;
    bool keeps;
    std::string_view loaded;  // the preference after the start
    std::string_view stored;  // what a restart reads after setLang("ja"), or "" for nothing
  };
  const Case cases[] = {
      {"found", {"de"}, true, "de", "ja"},
      {"absent", {}, true, "system", "ja"},
      {"unreadable, writes refused", StorageRead::unreadable(), false, "system", ""},
      {"write refused", {"de"}, false, "de", "de"},
  };
  for (const Case& row : cases) {
    AnsweringStorage storage(row.read, row.keeps);
    LanguageState state("en", &storage);
    state.loadSavedPreference();
    EXPECT_EQ(state.langPref(), row.loaded) << row.what;
    state.setLang("ja");
    EXPECT_EQ(state.lang(), "ja") << row.what;
    EXPECT_EQ(storage.getItem("appLang").value.value_or(""), row.stored) << row.what;
  }
}

}  // namespace
}  // namespace velmora
