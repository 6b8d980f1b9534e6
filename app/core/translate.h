#pragma once
// Look-up of catalogue texts by dotted key ("calendar.hint") in one language, falling back
// to English and then to the key itself.
//
//   Translator t = makeTranslator("de");
//   t.translate("preview.label", {{"y", 2026}, {"m", 4}, {"d", 5}})  → "Vorschau: 5.4.2026"
//   t.translate("weekday.full", returnObjects)[0].text()             → "Sonntag"
//   t.translateCount("today.inDays", 1)                               → "in 1 Tag"
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/core/language_table.h"

namespace velmora {

// One value for a {{name}} placeholder: a whole number (written in plain decimal) or a
// text; std::monostate is an absent value, which leaves the placeholder as it stands.
using TranslationParamValue = std::variant<std::monostate, int64_t, std::string_view>;

struct TranslationParam {
  std::string_view name;
  TranslationParamValue value;
};

// Asks translate for the raw value: a record, an array or an uninterpolated text.
struct ReturnObjects {};
inline constexpr ReturnObjects returnObjects{};

// A raw catalogue value: a text, a record, a list, or nothing (a member or element that is
// not there). It points into a language table, which lives for the whole run.
class TranslatedValue {
 public:
  TranslatedValue() = default;
  // A node of `table`, or nothing for a null node.
  TranslatedValue(const LanguageTable& table, const CatalogueNode* node);
  // A text that is not in any table: the key of a missing entry.
  explicit TranslatedValue(std::string text);

  bool isText() const;
  bool isRecord() const;
  bool isArray() const;
  bool isNothing() const;

  // The text, or empty for anything that is not a text.
  std::string_view text() const;
  // The number of elements of a list, or 0.
  std::size_t size() const;
  // An element of a list, or nothing.
  TranslatedValue operator[](std::size_t index) const;
  // A member of a record, or nothing.
  TranslatedValue member(std::string_view name) const;

 private:
  struct TableNode {
    const LanguageTable* table;
    const CatalogueNode* node;
  };
  bool is(CatalogueKind kind) const;

  // Nothing, a node of a table, or a text of its own.
  std::variant<std::monostate, TableNode, std::string> value_;
};

// `translate` bound to one language.
class Translator {
 public:
  // `table` may be null (a language without a table); `english` is the fallback table.
  Translator(std::string language, const LanguageTable* table, const LanguageTable* english);

  // The text of `key`, interpolated with `params`; the key itself when no table holds a
  // text there (also when the value is a record or a list).
  std::string translate(std::string_view key, std::span<const TranslationParam> params = {}) const;
  std::string translate(std::string_view key, std::initializer_list<TranslationParam> params) const;
  // The raw value of `key`: a text is not interpolated; a missing key gives the key.
  TranslatedValue translate(std::string_view key, ReturnObjects) const;

  // A counted text: `key` names a record of plural forms ("one", "other"). The form the
  // language uses for `count` (pluralForm), found as any key is (the language, then
  // English), else the "other" form, interpolated with {{count}} and `params`.
  std::string translateCount(std::string_view key, std::int64_t count,
                             std::initializer_list<TranslationParam> params = {}) const;
  // The raw form for `count`, not interpolated; a missing key gives the key.
  TranslatedValue translateCount(std::string_view key, std::int64_t count, ReturnObjects) const;

  // The language code the translator was made for.
  const std::string& language() const { return language_; }

  // The same language from the same tables.
  friend bool operator==(const Translator&, const Translator&) = default;

 private:
  TranslatedValue find(std::string_view key) const;

  std::string language_;
  const LanguageTable* table_;
  const LanguageTable* english_;
};

// The translator of a language code; a code without a table translates from English. The
// tables are the program's, or `tables`.
Translator makeTranslator(std::string_view code);
Translator makeTranslator(std::string_view code, LanguageTables& tables);

// Replaces each {{name}} with its parameter; absent parameters leave the placeholder.
std::string interpolate(std::string_view text, std::span<const TranslationParam> params);

// A text split around its first {{name}} placeholder, for a view that sets the value apart
// ("in {{count}} days" → "in ", "{{count}}", " days"); `found` is false when there is none,
// and `before` is then the whole text.
struct PlaceholderSplit {
  std::string_view before, after;
  bool found = false;
};
PlaceholderSplit splitAtPlaceholder(std::string_view text, std::string_view name);

}  // namespace velmora
