// The nine language tables: their JSON sources parse, cover what each must cover and nothing
// else, keep the English placeholders, and carry the texts that every language must show;
// verses cut short say so, and the interface speaks of the desktop; and the tables compiled
// into the program hold exactly the texts of their sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/language.h"
#include "app/core/translate.h"
#include "app/locales/catalogue_tables.h"

namespace velmora {
namespace {

const std::vector<std::string> ALL_LANGUAGES = {"zh-CN", "zh-TW", "en", "ja", "ko",
                                                "es",    "pt-BR", "de", "fr"};

// The JSON source of a table, as translators edit it.
nlohmann::json parsedTable(const std::string& code) {
  std::ifstream source(std::string(VELMORA_LOCALES_DIR) + "/" + code + ".json");
  return nlohmann::json::parse(source, nullptr, false);
}

// Every text of a table by its dotted path ("verses.3.ref", "weekday.full.0"), pointing
// into the table, which must outlive it.
using Leaves = std::map<std::string, const nlohmann::json*>;

std::string childPath(const std::string& path, const std::string& name) {
  std::string joined = path;
  if (!joined.empty()) joined += '.';
  return joined += name;
}

void collectLeaves(const nlohmann::json& node, const std::string& path, Leaves& leaves) {
  if (node.is_object()) {
    for (auto member = node.begin(); member != node.end(); ++member) collectLeaves(*member, childPath(path, member.key()), leaves);
  } else if (node.is_array()) {
    for (std::size_t index = 0; index < node.size(); ++index) collectLeaves(node[index], childPath(path, std::to_string(index)), leaves);
  } else {
    leaves[path] = &node;
  }
}

Leaves leavesOf(const nlohmann::json& table) {
  Leaves leaves;
  collectLeaves(table, "", leaves);
  return leaves;
}

std::multiset<std::string> placeholdersOf(const std::string& text) {
  std::multiset<std::string> names;
  std::size_t open = text.find("{{");
  while (open != std::string::npos) {
    const std::size_t close = text.find("}}", open + 2);
    if (close == std::string::npos) break;
    names.insert(text.substr(open + 2, close - open - 2));
    open = text.find("{{", close + 2);
  }
  return names;
}

class LanguageTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    english_ = new Leaves();
    static const nlohmann::json englishTable = parsedTable("en");
    *english_ = leavesOf(englishTable);
  }
  static const Leaves& english() { return *english_; }

 private:
  static Leaves* english_;
};
Leaves* LanguageTables::english_ = nullptr;

TEST_F(LanguageTables, EveryTableIsThereAndParses) {
  std::vector<std::string> present;
  for (const CatalogueLanguage& language : catalogue().languages) present.emplace_back(language.code);
  for (const std::string& code : ALL_LANGUAGES) {
    EXPECT_NE(std::find(present.begin(), present.end(), code), present.end()) << code << " is missing";
    const nlohmann::json table = parsedTable(code);
    EXPECT_FALSE(table.is_discarded()) << code << " does not parse";
    EXPECT_TRUE(table.is_object()) << code;
  }
  EXPECT_EQ(present.size(), ALL_LANGUAGES.size()) << "a table that is not one of the nine";
}

// Every text a language has in the compiled catalogue by its dotted path, as collectLeaves
// gives a source's.
void collectCompiledLeaves(const LanguageTable& table, const CatalogueNode& node,
                           const std::string& path, std::map<std::string, std::string>& leaves) {
  if (!table.has(node)) return;
  if (node.kind == CatalogueKind::text) {
    leaves[path] = std::string(table.text(node));
    return;
  }
  for (std::size_t index = 0; index < node.count; ++index) {
    const CatalogueNode& child = catalogue().shape[node.first + index];
    const std::string name = node.kind == CatalogueKind::list ? std::to_string(index) : std::string(child.name);
    collectCompiledLeaves(table, child, childPath(path, name), leaves);
  }
}

TEST_F(LanguageTables, CompiledTablesHoldExactlyTheTextsOfTheirSources) {
  for (const CatalogueLanguage& language : catalogue().languages) {
    const std::string code(language.code);
    const LanguageTable& table = *languageTable(code);
    std::map<std::string, std::string> compiled;
    collectCompiledLeaves(table, table.root(), "", compiled);
    const nlohmann::json sourceTable = parsedTable(code);
    std::map<std::string, std::string> source;
    for (const auto& [path, value] : leavesOf(sourceTable)) source[path] = value->get<std::string>();
    EXPECT_EQ(compiled, source) << code;
    // Each text is found by its key: the records' members are in the order the look-up expects.
    const Translator own(code, &table, &table);
    for (const auto& [path, text] : source) EXPECT_EQ(own.translate(path), text) << code << " " << path;
  }
}

// Every language shows every text in its own words: the English fall-back is only for keys a
// later version adds.
TEST_F(LanguageTables, EveryTableHoldsEveryEnglishKeyAndNoOther) {
  ASSERT_FALSE(english().empty());
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    const Leaves leaves = leavesOf(table);
    for (const auto& [path, value] : english()) {
      EXPECT_TRUE(leaves.count(path)) << code << " lacks " << path;
    }
    for (const auto& [path, value] : leaves) EXPECT_TRUE(english().count(path)) << code << " has unknown " << path;
  }
}

// Counted texts through the translator: 1 and 2 in every language, each with its number, and
// two forms where the language has a plural.
TEST_F(LanguageTables, CountsTakeTheLanguagesForm) {
  const Translator englishTranslator = makeTranslator("en");
  for (const std::string& code : ALL_LANGUAGES) {
    const Translator t = makeTranslator(code);
    const std::string one = t.translateCount("today.inDays", 1);
    const std::string two = t.translateCount("today.inDays", 2);
    EXPECT_NE(one.find('1'), std::string::npos) << code << ": " << one;
    EXPECT_NE(two.find('2'), std::string::npos) << code << ": " << two;
    if (code != "en") {
      EXPECT_NE(two, englishTranslator.translateCount("today.inDays", 2)) << code;
    }
    std::string oneAsTwo = one;
    oneAsTwo[one.find('1')] = '2';
    const bool hasPlural = pluralForm(code, 1) == "one";
    EXPECT_EQ(oneAsTwo != two, hasPlural) << code << ": " << one << " / " << two;
  }
}

// French sets a narrow no-break space before ; : ! ? % » and after «, so that no line
// starts with one of them.
TEST_F(LanguageTables, FrenchTextsKeepTheirSpacesBeforePunctuation) {
  const std::string breaking[] = {" ;", " :", " !", " ?", " %", " »", "« ", "\t;"};
  const nlohmann::json french = parsedTable("fr");
  for (const auto& [path, value] : leavesOf(french)) {
    const auto& text = value->get_ref<const std::string&>();
    for (const std::string& fault : breaking) {
      EXPECT_EQ(text.find(fault), std::string::npos) << path << ": \"" << text << "\"";
    }
  }
}

// The texts a dial shows as Scripture: the faces' and the prayer hours' verses and the
// timer's closing verse. The daily list is left out: its fragments carry no closing
// punctuation by design.
bool isDialVerse(const std::string& path) {
  const std::string space = path.substr(0, path.find('.'));
  if (path == "timer.doneAmen" || space == "prayerVerse") return true;
  return space != "verses" && space.ends_with("Verse") && path.ends_with(".text");
}

// Why a dial verse reads as cut off without saying so, or "" when it does not: a verse ends
// with the close of its sentence or with "…", and one that starts inside a sentence (with a
// small letter) starts with "…". Korean Bibles print no full stop, so a Korean verse closes
// with a sentence-final ending instead.
std::string cutWithoutEllipsis(const std::string& code, std::string text) {
  if (!text.empty() && std::islower(static_cast<unsigned char>(text.front()))) {
    return "starts inside a sentence";
  }
  for (bool stripped = true; stripped;) {  // a closing quotation mark after the sentence
    stripped = false;
    for (const char* quote : {"”", "’", "»", "」", "』", "\"", ")", "）"}) {
      if (text.ends_with(quote)) {
        text.resize(text.size() - std::string_view(quote).size());
        stripped = true;
      }
    }
  }
  std::vector<std::string> closes = {".", "!", "?", "。", "！", "？", "…"};
  if (code == "ko") closes.insert(closes.end(), {"다", "라", "소서", "구나"});
  for (const std::string& close : closes) {
    if (text.ends_with(close)) return "";
  }
  return "ends inside a sentence";
}

TEST(DialVerseRule, TellsACutVerseWithoutAnEllipsis) {
  struct Case {
    const char* code;
    const char* text;
    const char* fault;
  };
  const Case cases[] = {
      {"de", "…und wurden alle voll des heiligen Geistes…", ""},
      {"de", "Seid stille und erkennet, daß ich Gott bin!", ""},
      {"fr", "Dieu dit\u202F: Que la lumière soit\u202F! Et la lumière fut.", ""},
      {"en", "He said, “Follow me.”", ""},
      {"ja", "神は「光あれ」と言われた。すると光があった。", ""},
      {"zh-TW", "主啊，為甚麼要向我們顯現，不向世人顯現呢？", ""},
      {"ko", "오늘 밤 닭 울기 전에 네가 세 번 나를 부인하리라", ""},
      {"ko", "아버지여 저희를 사하여 주옵소서", ""},
      {"ko", "여호와는 나의 목자시니…", ""},
      // Negative cases: the sentence goes on, or began before the text does.
      {"de", "Und wurden alle voll des heiligen Geistes", "ends inside a sentence"},
      {"de", "und wurden alle voll des heiligen Geistes.", "starts inside a sentence"},
      {"fr", "Les feuilles servaient à la guérison des nations", "ends inside a sentence"},
      {"ja", "父よ、彼らをおゆるしください", "ends inside a sentence"},
      {"ko", "물들은 생물로 번성케 하라 땅 위 하늘의 궁창에는", "ends inside a sentence"},
      {"ko", "주의 말씀은 내 발에 등이요", "ends inside a sentence"},
      {"en", "It is easier for a camel to go through", "ends inside a sentence"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutWithoutEllipsis(c.code, c.text), c.fault) << c.code << " " << c.text;
  }
}

// Where a verse stops before its sentence does, the dial says so with "…" rather than
// changing a word of the edition.
TEST_F(LanguageTables, DialVersesCutShortSayItWithAnEllipsis) {
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    std::size_t checked = 0;
    for (const auto& [path, value] : leavesOf(table)) {
      if (!isDialVerse(path)) continue;
      ++checked;
      const auto& text = value->get_ref<const std::string&>();
      EXPECT_EQ(cutWithoutEllipsis(code, text), "") << code << " " << path << ": " << text;
    }
    EXPECT_EQ(checked, 84u) << code << ": the faces' 79 verses, four prayer hours and the timer's";
  }
}

// Japanese and Chinese write the ellipsis as "…" (or "……"), never as three full stops.
TEST_F(LanguageTables, JapaneseAndChineseWriteTheirOwnEllipsis) {
  for (const char* code : {"ja", "zh-CN", "zh-TW"}) {
    const nlohmann::json table = parsedTable(code);
    for (const auto& [path, value] : leavesOf(table)) {
      const auto& text = value->get_ref<const std::string&>();
      EXPECT_EQ(text.find("..."), std::string::npos) << code << " " << path << ": " << text;
    }
  }
}

// True when `word` stands in `text` as a word of its own, whatever its case (ASCII words).
bool hasWord(const std::string& text, const std::string& word) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const auto isLetter = [&](std::size_t at) {
    return at < lower.size() && std::isalpha(static_cast<unsigned char>(lower[at]));
  };
  for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
    if ((at == 0 || !isLetter(at - 1)) && !isLetter(at + word.size())) return true;
  }
  return false;
}

// The program runs on a computer: its texts click rather than tap, and speak of neither a
// phone nor a watch. Scripture keeps its own words.
TEST_F(LanguageTables, InterfaceTextsSpeakOfTheDesktop) {
  const std::vector<std::string> touchWords = {"tap", "taps", "tapping", "antippen", "tippen",
                                               "touchez", "toca", "toque"};
  const std::vector<std::string> touchTexts = {"タップ", "탭", "点按", "點按", "轻点", "輕點",
                                               "iPhone", "Apple Watch"};
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    for (const auto& [path, value] : leavesOf(table)) {
      if (isDialVerse(path) || path.starts_with("verses.")) continue;
      const auto& text = value->get_ref<const std::string&>();
      for (const std::string& word : touchWords) {
        EXPECT_FALSE(hasWord(text, word)) << code << " " << path << ": " << text;
      }
      for (const std::string& part : touchTexts) {
        EXPECT_EQ(text.find(part), std::string::npos) << code << " " << path << ": " << text;
      }
    }
  }
}

TEST_F(LanguageTables, EveryValueIsANonEmptyTextWithTheEnglishPlaceholders) {
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    for (const auto& [path, value] : leavesOf(table)) {
      ASSERT_TRUE(value->is_string()) << code << " " << path << " is not a text";
      const auto& text = value->get_ref<const std::string&>();
      EXPECT_FALSE(text.empty()) << code << " " << path;
      EXPECT_EQ(text.find('\n'), std::string::npos) << code << " " << path << " breaks its line";
      const auto englishValue = english().find(path);
      if (englishValue == english().end()) continue;
      EXPECT_EQ(placeholdersOf(text), placeholdersOf(englishValue->second->get<std::string>()))
          << code << " " << path << ": " << text;
    }
  }
}

TEST_F(LanguageTables, VersesAndWeekdaysHaveTheirShape) {
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    const nlohmann::json& verses = table["verses"];
    ASSERT_TRUE(verses.is_array()) << code;
    EXPECT_EQ(verses.size(), 31u) << code;
    for (const auto& verse : verses) {
      ASSERT_TRUE(verse.is_object()) << code;
      EXPECT_EQ(verse.size(), 2u) << code << " " << verse.dump();
      EXPECT_TRUE(verse.contains("text") && verse["text"].is_string()) << code << " " << verse.dump();
      EXPECT_TRUE(verse.contains("ref") && verse["ref"].is_string()) << code << " " << verse.dump();
    }
    for (const char* form : {"full", "short"}) {
      const nlohmann::json& days = table["weekday"][form];
      ASSERT_TRUE(days.is_array()) << code << " weekday." << form;
      EXPECT_EQ(days.size(), 7u) << code << " weekday." << form;
    }
  }
}

// "Ps 119:105", "5.Mose 33,25", "詩篇 119:105" → the book ("Ps", "5.Mose", "詩篇") and the
// chapter and verse with a colon ("119:105").
struct Reference {
  std::string book, place;
};

Reference splitReference(const std::string& ref) {
  const std::size_t space = ref.rfind(' ');
  Reference parts{space == std::string::npos ? "" : ref.substr(0, space),
                  space == std::string::npos ? ref : ref.substr(space + 1)};
  std::replace(parts.place.begin(), parts.place.end(), ',', ':');
  return parts;
}

// Every table cites the same chapter and verse as English at every index, and names the
// books one to one: an English book has one name per table and no two share it. German and
// French count the psalms' titles as verses where English does not.
TEST_F(LanguageTables, VerseReferencesAgreeAcrossTables) {
  const nlohmann::json englishVerses = parsedTable("en")["verses"];
  const std::map<std::size_t, std::string> OWN_PSALM_NUMBERING = {{13, "30:6"}, {25, "46:2"}};
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json verses = parsedTable(code)["verses"];
    ASSERT_EQ(verses.size(), englishVerses.size()) << code;
    std::map<std::string, std::string> bookFor, englishBookFor;
    for (std::size_t index = 0; index < verses.size(); ++index) {
      const Reference english = splitReference(englishVerses[index]["ref"].get<std::string>());
      const Reference own = splitReference(verses[index]["ref"].get<std::string>());
      const bool ownNumbering = (code == "de" || code == "fr") && OWN_PSALM_NUMBERING.count(index);
      EXPECT_EQ(own.place, ownNumbering ? OWN_PSALM_NUMBERING.at(index) : english.place)
          << code << " verse " << index;
      const auto [book, fresh] = bookFor.emplace(english.book, own.book);
      EXPECT_EQ(book->second, own.book) << code << " names " << english.book << " two ways";
      const auto [englishBook, freshName] = englishBookFor.emplace(own.book, english.book);
      EXPECT_EQ(englishBook->second, english.book) << code << " gives " << own.book << " to two books";
    }
  }
}

// The dials' own verses cite the chapter and verse of the English record, in the numbering
// of each language's Bible: Luther and Segond count the psalms' titles as verses, and
// several editions start Jonah 2 and Isaiah 9 a verse earlier (Luther also Numbers 17).
TEST_F(LanguageTables, DialVerseReferencesAgreeWithEnglish) {
  using Places = std::map<std::string, std::string>;
  const Places psalmsAndProphets = {
      {"festVerse.christmas.ref", "9:5"}, {"animalVerse.fish.ref", "2:1"},
      {"animalVerse.deer.ref", "42:2"},   {"animalVerse.owl.ref", "102:7"},
      {"plantVerse.cedar.ref", "92:13"},  {"tabVerse.shofar.ref", "81:4"}};
  Places luther = psalmsAndProphets;
  luther.insert({{"plantVerse.almond.ref", "17:23"}, {"tabVerse.laver.ref", "30:19–21"}});
  const std::map<std::string, Places> OWN_NUMBERING = {
      {"de", luther}, {"fr", psalmsAndProphets}, {"es", {{"animalVerse.fish.ref", "2:1"}}}};
  for (const std::string& code : ALL_LANGUAGES) {
    const nlohmann::json table = parsedTable(code);
    const Leaves leaves = leavesOf(table);
    const auto own = OWN_NUMBERING.find(code);
    for (const auto& [path, value] : english()) {
      if (path.size() < 4 || path.compare(path.size() - 4, 4, ".ref") != 0 || path.rfind("verses.", 0) == 0) continue;
      const auto text = leaves.find(path);
      ASSERT_NE(text, leaves.end()) << code << " " << path;
      const bool ownPlace = own != OWN_NUMBERING.end() && own->second.count(path);
      EXPECT_EQ(splitReference(text->second->get<std::string>()).place,
                ownPlace ? own->second.at(path) : splitReference(value->get<std::string>()).place)
          << code << " " << path;
    }
  }
}

TEST_F(LanguageTables, TextsEveryLanguageMustShow) {
  struct Row {
    const char* code;
    const char* ymd;
    const char* previewLabel;
    const char* monthAndYear;
    const char* langSystem;
    std::vector<std::string> weekdayShort;
  };
  const Row rows[] = {
      {"zh-CN", "{{y}}年{{m}}月{{d}}日", "预览：{{date}}", "{{y}}年{{month}}", "跟随系统",
       {"日", "一", "二", "三", "四", "五", "六"}},
      {"zh-TW", "{{y}}年{{m}}月{{d}}日", "預覽：{{date}}", "{{y}}年{{month}}", "跟隨系統",
       {"日", "一", "二", "三", "四", "五", "六"}},
      {"en", "{{m}}/{{d}}/{{y}}", "Preview: {{date}}", "{{month}} {{y}}", "System",
       {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
      {"ja", "{{y}}年{{m}}月{{d}}日", "プレビュー：{{date}}", "{{y}}年{{month}}", "システムに従う",
       {"日", "月", "火", "水", "木", "金", "土"}},
      {"ko", "{{y}}년 {{m}}월 {{d}}일", "미리보기: {{date}}", "{{y}}년 {{month}}", "시스템 설정",
       {"일", "월", "화", "수", "목", "금", "토"}},
      {"es", "{{d}}/{{m}}/{{y}}", "Vista previa: {{date}}", "{{month}} de {{y}}", "Sistema",
       {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."}},
      {"pt-BR", "{{d}}/{{m}}/{{y}}", "Prévia: {{date}}", "{{month}} de {{y}}", "Sistema",
       {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."}},
      {"de", "{{d}}.{{m}}.{{y}}", "Vorschau: {{date}}", "{{month}} {{y}}", "System",
       {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}},
      {"fr", "{{d}}/{{m}}/{{y}}", "Aperçu\u202F: {{date}}", "{{month}} {{y}}", "Système",
       {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."}},
  };
  for (const Row& row : rows) {
    const nlohmann::json table = parsedTable(row.code);
    EXPECT_EQ(table["date"]["ymd"], row.ymd) << row.code;
    EXPECT_EQ(table["preview"]["label"], row.previewLabel) << row.code;
    EXPECT_EQ(table["date"]["ym"], row.monthAndYear) << row.code;
    EXPECT_EQ(table["settings"]["langSystem"], row.langSystem) << row.code;
    EXPECT_EQ(table["weekday"]["short"], row.weekdayShort) << row.code;
  }
  struct UnitRow {
    const char* code;
    const char* hour;
    const char* minute;
  };
  for (const UnitRow& row : {UnitRow{"en", "h", "m"}, UnitRow{"zh-CN", "时", "分"},
                             UnitRow{"de", "Std", "Min"}, UnitRow{"fr", "h", "min"}}) {
    const nlohmann::json table = parsedTable(row.code);
    EXPECT_EQ(table["prayer"]["hour"], row.hour) << row.code;
    EXPECT_EQ(table["prayer"]["minute"], row.minute) << row.code;
  }
}

}  // namespace
}  // namespace velmora
