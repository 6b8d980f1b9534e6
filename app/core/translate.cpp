#include "app/core/translate.h"

#include <utility>
#include <vector>

#include "app/core/language.h"

namespace velmora {
namespace {

bool isPlaceholderNameCharacter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || character == '_';
}

const TranslationParamValue* findParam(std::span<const TranslationParam> params,
                                       std::string_view name) {
  for (const auto& param : params) {
    if (param.name == name) return &param.value;
  }
  return nullptr;
}

// Appends a parameter's text form; answers false for an absent value.
bool appendParam(std::string& out, const TranslationParamValue& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) {
    out += std::to_string(*number);
    return true;
  }
  if (const auto* text = std::get_if<std::string_view>(&value)) {
    out += *text;
    return true;
  }
  return false;
}

const CatalogueNode* walk(const LanguageTable* table, std::string_view key) {
  const CatalogueNode* node = table ? &table->root() : nullptr;
  while (node) {
    const auto dot = key.find('.');
    node = table->child(*node, key.substr(0, dot));
    if (dot == std::string_view::npos) return node;
    key.remove_prefix(dot + 1);
  }
  return nullptr;
}

}  // namespace

TranslatedValue::TranslatedValue(const LanguageTable& table, const CatalogueNode* node) {
  if (node) value_ = TableNode{&table, node};
}

TranslatedValue::TranslatedValue(std::string text) : value_(std::move(text)) {}

bool TranslatedValue::is(CatalogueKind kind) const {
  const auto* at = std::get_if<TableNode>(&value_);
  return at && at->node->kind == kind;
}

bool TranslatedValue::isText() const {
  return std::holds_alternative<std::string>(value_) || is(CatalogueKind::text);
}

bool TranslatedValue::isRecord() const { return is(CatalogueKind::record); }

bool TranslatedValue::isArray() const { return is(CatalogueKind::list); }

bool TranslatedValue::isNothing() const { return std::holds_alternative<std::monostate>(value_); }

std::string_view TranslatedValue::text() const {
  if (const auto* own = std::get_if<std::string>(&value_)) return *own;
  const auto* at = std::get_if<TableNode>(&value_);
  return at ? at->table->text(*at->node) : std::string_view();
}

std::size_t TranslatedValue::size() const {
  return isArray() ? std::get<TableNode>(value_).node->count : 0;
}

TranslatedValue TranslatedValue::operator[](std::size_t index) const {
  if (!isArray()) return {};
  const auto [table, node] = std::get<TableNode>(value_);
  return TranslatedValue(*table, table->element(*node, index));
}

TranslatedValue TranslatedValue::member(std::string_view name) const {
  if (!isRecord()) return {};
  const auto [table, node] = std::get<TableNode>(value_);
  return TranslatedValue(*table, table->child(*node, name));
}

Translator::Translator(std::string language, const LanguageTable* table,
                       const LanguageTable* english)
    : language_(std::move(language)), table_(table), english_(english) {}

TranslatedValue Translator::find(std::string_view key) const {
  if (const auto* own = walk(table_, key)) return TranslatedValue(*table_, own);
  if (const auto* fallback = walk(english_, key)) return TranslatedValue(*english_, fallback);
  return {};
}

std::string Translator::translate(std::string_view key,
                                  std::span<const TranslationParam> params) const {
  const TranslatedValue value = find(key);
  if (!value.isText()) return std::string(key);
  return params.empty() ? std::string(value.text()) : interpolate(value.text(), params);
}

std::string Translator::translate(std::string_view key,
                                  std::initializer_list<TranslationParam> params) const {
  return translate(key, std::span<const TranslationParam>(params.begin(), params.size()));
}

TranslatedValue Translator::translate(std::string_view key, ReturnObjects) const {
  TranslatedValue value = find(key);
  return value.isNothing() ? TranslatedValue(std::string(key)) : value;
}

TranslatedValue Translator::translateCount(std::string_view key, std::int64_t count,
                                          ReturnObjects) const {
  const std::string base = std::string(key) + '.';
  TranslatedValue form = find(base + std::string(pluralForm(language_, count)));
  if (!form.isText()) form = find(base + "other");
  return form.isText() ? form : TranslatedValue(std::string(key));
}

std::string Translator::translateCount(std::string_view key, std::int64_t count,
                                       std::initializer_list<TranslationParam> params) const {
  std::vector<TranslationParam> all(params);
  all.push_back({"count", count});
  return interpolate(translateCount(key, count, returnObjects).text(), all);
}

Translator makeTranslator(std::string_view code) {
  return makeTranslator(code, programLanguageTables());
}

Translator makeTranslator(std::string_view code, LanguageTables& tables) {
  const auto* english = tables.find(ENGLISH);
  const auto* own = tables.find(code);
  return Translator(std::string(own ? code : ENGLISH), own ? own : english, english);
}

std::string interpolate(std::string_view text, std::span<const TranslationParam> params) {
  std::string out;
  out.reserve(text.size());
  std::size_t position = 0;
  while (position < text.size()) {
    const auto open = text.find("{{", position);
    if (open == std::string_view::npos) break;
    std::size_t nameEnd = open + 2;
    while (nameEnd < text.size() && isPlaceholderNameCharacter(text[nameEnd])) ++nameEnd;
    const bool closed = nameEnd > open + 2 && text.substr(nameEnd, 2) == "}}";
    const auto* value = closed ? findParam(params, text.substr(open + 2, nameEnd - open - 2)) : nullptr;
    out.append(text, position, open - position);
    if (value && appendParam(out, *value)) {
      position = nameEnd + 2;
    } else {
      // Not a placeholder, or one without a value: keep the braces and read on after them.
      out += "{{";
      position = open + 2;
    }
  }
  out.append(text, position);
  return out;
}

PlaceholderSplit splitAtPlaceholder(std::string_view text, std::string_view name) {
  const std::string placeholder = "{{" + std::string(name) + "}}";
  const auto at = text.find(placeholder);
  if (at == std::string_view::npos) return {text, {}, false};
  return {text.substr(0, at), text.substr(at + placeholder.size()), true};
}

}  // namespace velmora
