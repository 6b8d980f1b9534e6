#pragma once
// The interface languages: the picker's choices, each language's own name, and the
// mapping from the platform's preferred language to one of the nine tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The preference that follows the system language.
inline constexpr std::string_view SYSTEM_LANGUAGE = "system";
inline constexpr std::string_view ENGLISH = "en";

// The entries of the language picker, in order.
inline constexpr std::array<std::string_view, 10> LANGUAGE_CHOICES = {
    "system", "zh-CN", "zh-TW", "en", "ja", "ko", "es", "pt-BR", "de", "fr"};

// How a language chooses between the "one" and "other" forms of a counted text.
enum class PluralRule : std::uint8_t {
  oneIsSingular,      // 1 day, 0 days, 2 days
  zeroAndOneSingular, // 0 jour, 1 jour, 2 jours
  noPlural,           // one form for every count
};

// A language code with the language's own name, as the picker shows it, and its plural rule.
struct LanguageName {
  std::string_view code;
  std::string_view name;
  PluralRule plural;
};

// The nine languages in registry order.
inline constexpr std::array<LanguageName, 9> LANGUAGE_NAMES = {{
    {"zh-CN", "简体中文", PluralRule::noPlural},
    {"zh-TW", "繁體中文", PluralRule::noPlural},
    {"en", "English", PluralRule::oneIsSingular},
    {"ja", "日本語", PluralRule::noPlural},
    {"ko", "한국어", PluralRule::noPlural},
    {"es", "Español", PluralRule::oneIsSingular},
    {"pt-BR", "Português (BR)", PluralRule::zeroAndOneSingular},
    {"de", "Deutsch", PluralRule::oneIsSingular},
    {"fr", "Français", PluralRule::zeroAndOneSingular},
}};

// The form of a counted text that a language uses for `count`: "one" or "other". A code
// that is not one of the nine counts as English does.
std::string_view pluralForm(std::string_view code, std::int64_t count);

// The own name of a language code, or nothing for a code that is not one of the nine.
std::string_view languageName(std::string_view code);

// Whether `preference` is one of LANGUAGE_CHOICES ("system" or one of the nine codes).
bool isLanguageChoice(std::string_view preference);

// What the platform reports about the user's languages; any member may be empty.
struct PlatformLanguages {
  std::vector<std::string> preferredLanguages;  // most preferred first
  std::string preferredLanguage;                // the single preferred language
  std::string localeIdentifier;                 // the platform's locale, the last resort
};

// The table for a language tag, matched case-sensitively ("zh-Hant-TW" → "zh-TW",
// "pt-PT" → "pt-BR", anything unknown → "en").
std::string_view languageOfTag(std::string_view tag);

// The system language: the first preferred language, else the single one, else the
// locale, else English, mapped by languageOfTag.
std::string_view detectSystemLanguage(const PlatformLanguages& platform);

}  // namespace velmora
