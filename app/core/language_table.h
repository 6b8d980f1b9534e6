#pragma once
// One language of a catalogue, ready for look-ups: its texts split once, and the places of
// the shape that it fills.
//
//   const LanguageTable* german = languageTable("de");
//   german->child(german->root(), "common")  → the "common" record, when German has it
#include <span>
#include <string_view>
#include <vector>

#include "app/locales/catalogue_tables.h"

namespace velmora {

class LanguageTable {
 public:
  LanguageTable(std::span<const CatalogueNode> shape, std::string_view texts);

  const CatalogueNode& root() const { return shape_.front(); }
  // Whether the language has a text at the node, or under it.
  bool has(const CatalogueNode& node) const { return filled_[indexOf(node)]; }
  // The node's text; empty for anything but a text the language has.
  std::string_view text(const CatalogueNode& node) const;
  // A child the language has: a record's member by name, or a list's element by its
  // decimal index; nullptr when there is none.
  const CatalogueNode* child(const CatalogueNode& node, std::string_view segment) const;
  // A list's element the language has, or nullptr.
  const CatalogueNode* element(const CatalogueNode& node, std::size_t index) const;

 private:
  std::size_t indexOf(const CatalogueNode& node) const {
    return static_cast<std::size_t>(&node - shape_.data());
  }

  std::span<const CatalogueNode> shape_;
  std::vector<std::string_view> texts_;  // by the texts' numbers
  std::vector<bool> filled_;             // by the nodes' indexes
};

// The table of a language code in the program's catalogue, made on first use; nullptr when
// the program has none.
const LanguageTable* languageTable(std::string_view code);

}  // namespace velmora
