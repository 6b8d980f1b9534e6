#include "app/core/language.h"

#include <algorithm>

namespace velmora {
namespace {

// Plain prefixes, tested in this order after the two Chinese rules.
constexpr std::array<std::string_view, 6> PREFIXED_LANGUAGES = {"ja", "ko", "pt", "de", "fr", "es"};

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string_view languageName(std::string_view code) {
  for (const auto& language : LANGUAGE_NAMES) {
    if (language.code == code) return language.name;
  }
  return {};
}

std::string_view pluralForm(std::string_view code, std::int64_t count) {
  PluralRule rule = PluralRule::oneIsSingular;
  for (const auto& language : LANGUAGE_NAMES) {
    if (language.code == code) rule = language.plural;
  }
  const bool singular = count == 1 || count == -1 ||
                        (rule == PluralRule::zeroAndOneSingular && count == 0);
  return rule != PluralRule::noPlural && singular ? "one" : "other";
}

bool isLanguageChoice(std::string_view preference) {
  return std::find(LANGUAGE_CHOICES.begin(), LANGUAGE_CHOICES.end(), preference) !=
         LANGUAGE_CHOICES.end();
}

std::string_view languageOfTag(std::string_view tag) {
  for (const std::string_view traditional : {"zh_TW", "zh_HK", "zh-TW", "zh-HK"}) {
    if (startsWith(tag, traditional)) return "zh-TW";
  }
  if (tag.find("Hant") != std::string_view::npos) return "zh-TW";
  if (startsWith(tag, "zh")) return "zh-CN";
  for (const std::string_view prefix : PREFIXED_LANGUAGES) {
    if (startsWith(tag, prefix)) return prefix == "pt" ? "pt-BR" : prefix;
  }
  return ENGLISH;
}

std::string_view detectSystemLanguage(const PlatformLanguages& platform) {
  if (!platform.preferredLanguages.empty()) return languageOfTag(platform.preferredLanguages.front());
  if (!platform.preferredLanguage.empty()) return languageOfTag(platform.preferredLanguage);
  if (!platform.localeIdentifier.empty()) return languageOfTag(platform.localeIdentifier);
  return ENGLISH;
}

}  // namespace velmora
