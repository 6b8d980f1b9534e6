#include "app/core/translate.h"

#include <utility>

#include "app/core/language.h"
#include "app/core/language_tables.h"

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

// A level of the walk: a member of a record, or an element of an array by its decimal
// index; nullptr when there is none or it is null.
const nlohmann::json* step(const nlohmann::json& node, std::string_view segment) {
  if (node.is_object()) {
    const auto found = node.find(segment);
    return found == node.end() || found->is_null() ? nullptr : &*found;
  }
  if (node.is_array() && !segment.empty() && segment.size() < 10) {
    std::size_t index = 0;
    for (const char character : segment) {
      if (character < '0' || character > '9') return nullptr;
      index = index * 10 + static_cast<std::size_t>(character - '0');
    }
    return index < node.size() && !node[index].is_null() ? &node[index] : nullptr;
  }
  return nullptr;
}

const nlohmann::json* walk(const nlohmann::json* table, std::string_view key) {
  const nlohmann::json* node = table;
  while (node) {
    const auto dot = key.find('.');
    node = step(*node, key.substr(0, dot));
    if (dot == std::string_view::npos) return node;
    key.remove_prefix(dot + 1);
  }
  return nullptr;
}

// The translator of translateNow, following the effective language.
Translator& nowTranslator() {
  static Translator translator = makeTranslator(ENGLISH);
  return translator;
}

}  // namespace

TranslatedValue::TranslatedValue(const nlohmann::json* node) {
  if (node) value_ = node;
}

TranslatedValue::TranslatedValue(std::string text) : value_(std::move(text)) {}

const nlohmann::json* TranslatedValue::node() const {
  const auto* node = std::get_if<const nlohmann::json*>(&value_);
  return node ? *node : nullptr;
}

bool TranslatedValue::isText() const {
  return std::holds_alternative<std::string>(value_) || (node() && node()->is_string());
}

bool TranslatedValue::isRecord() const { return node() && node()->is_object(); }

bool TranslatedValue::isArray() const { return node() && node()->is_array(); }

bool TranslatedValue::isNothing() const { return std::holds_alternative<std::monostate>(value_); }

std::string_view TranslatedValue::text() const {
  if (const auto* own = std::get_if<std::string>(&value_)) return *own;
  if (node() && node()->is_string()) return node()->get_ref<const std::string&>();
  return {};
}

std::size_t TranslatedValue::size() const { return isArray() ? node()->size() : 0; }

TranslatedValue TranslatedValue::operator[](std::size_t index) const {
  if (!isArray() || index >= node()->size()) return {};
  const auto& element = (*node())[index];
  return TranslatedValue(element.is_null() ? nullptr : &element);
}

TranslatedValue TranslatedValue::member(std::string_view name) const {
  return TranslatedValue(isRecord() ? step(*node(), name) : nullptr);
}

Translator::Translator(std::string language, const nlohmann::json* table,
                       const nlohmann::json* english)
    : language_(std::move(language)), table_(table), english_(english) {}

const nlohmann::json* Translator::find(std::string_view key) const {
  if (const auto* own = walk(table_, key)) return own;
  return walk(english_, key);
}

std::string Translator::translate(std::string_view key,
                                  std::span<const TranslationParam> params) const {
  const auto* value = find(key);
  if (!value || !value->is_string()) return std::string(key);
  const auto& text = value->get_ref<const std::string&>();
  return params.empty() ? text : interpolate(text, params);
}

std::string Translator::translate(std::string_view key,
                                  std::initializer_list<TranslationParam> params) const {
  return translate(key, std::span<const TranslationParam>(params.begin(), params.size()));
}

TranslatedValue Translator::translate(std::string_view key, ReturnObjects) const {
  if (const auto* value = find(key)) return TranslatedValue(value);
  return TranslatedValue(std::string(key));
}

Translator makeTranslator(std::string_view code) {
  const auto* english = languageTable(ENGLISH);
  const auto* own = languageTable(code);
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

std::string translateNow(std::string_view key, std::span<const TranslationParam> params) {
  return nowTranslator().translate(key, params);
}

std::string translateNow(std::string_view key, std::initializer_list<TranslationParam> params) {
  return nowTranslator().translate(key, params);
}

void setTranslateNowLanguage(std::string_view code) {
  if (nowTranslator().language() != code) nowTranslator() = makeTranslator(code);
}

}  // namespace velmora
