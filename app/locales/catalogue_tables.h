#pragma once
// The language tables of the catalogue, compiled at build time from app/locales/<code>.json:
// translators edit plain JSON files, and the program parses nothing.
//
// The English table sets the shape, a tree of records, lists and texts; every language then
// gives its text at each text of the shape, or none.
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora {

enum class CatalogueKind : std::uint8_t { text, record, list };

// One place of the shape. The shape is laid out so that the children of a record or a list
// are side by side: a record's sorted by name, a list's in their order.
struct CatalogueNode {
  std::string_view name;  // the member's name in its record; empty in a list
  CatalogueKind kind = CatalogueKind::text;
  // A record or a list: the index of its first child in the shape. A text: its number
  // among the shape's texts, in their order.
  std::uint16_t first = 0;
  std::uint16_t count = 0;  // a record's or a list's children
};

// Ends each text of a language; marks a text that a language does not have. Both are
// control characters that no text holds.
inline constexpr char TEXT_END = '\x1F';
inline constexpr char MISSING_TEXT = '\1';

// One language: its code ("en", "zh-CN" …) and its texts, one for each text of the shape
// in order, each ended by TEXT_END; a text the language lacks is MISSING_TEXT alone.
struct CatalogueLanguage {
  std::string_view code;
  std::string_view texts;
};

// A language whose texts are fetched when it is first needed, in the same form, from the
// address of a file served beside the page ("/locales/de-<hash>.txt").
struct DeliveredLanguage {
  std::string_view code;
  std::string_view address;
};

struct Catalogue {
  std::span<const CatalogueNode> shape;  // the root record first
  std::span<const CatalogueLanguage> languages;
  // Natively none: every language is compiled in. The page keeps only English compiled in,
  // so that it carries the texts of one language more at most, not of eight.
  std::span<const DeliveredLanguage> delivered;
};

// The tables found in app/locales when the program was built, the languages ordered by code.
Catalogue catalogue();

}  // namespace velmora
