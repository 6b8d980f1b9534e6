#pragma once
// One language of a catalogue, ready for look-ups: its texts split once, and the places of
// the shape that it fills.
//
//   const LanguageTable* german = languageTable("de");  // nullptr in the page until fetched
//   german->child(german->root(), "common")  → the "common" record, when German has it
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// The language tables of a catalogue: those compiled in, each made on first use, and those
// whose texts are delivered at run time (the page's). Tables live as long as this does.
class LanguageTables {
 public:
  explicit LanguageTables(Catalogue catalogue);

  // The table of a language code; nullptr when the catalogue has none, or when its texts
  // are delivered and have not arrived yet.
  const LanguageTable* find(std::string_view code);
  // Where a delivered language's texts are served ("/locales/de-<hash>.txt"); empty for a
  // language that is compiled in, or that the catalogue does not know.
  std::string_view deliveredAddress(std::string_view code) const;
  // Takes the fetched texts of a delivered language; refuses (false) texts for a language
  // that is not delivered or already here, and texts whose SHA-256 does not begin with the
  // hash in their file's name (re-encoded, cut short, a file of another build, or the page
  // served in its place), so that the language shows in English rather than garbled.
  bool addDelivered(std::string_view code, std::string texts);

 private:
  // A delivered language's texts and the table that reads them, kept together.
  struct DeliveredTable {
    DeliveredTable(std::span<const CatalogueNode> shape, std::string ownTexts)
        : texts(std::move(ownTexts)), table(shape, texts) {}
    std::string texts;
    LanguageTable table;
  };

  std::size_t deliveredIndex(std::string_view code) const;

  Catalogue catalogue_;
  std::vector<std::unique_ptr<LanguageTable>> compiled_;  // by the languages' indexes
  std::vector<std::unique_ptr<DeliveredTable>> delivered_;
};

// The tables of the program's catalogue, for the whole run.
LanguageTables& programLanguageTables();

// The program's table of a language code (programLanguageTables().find).
const LanguageTable* languageTable(std::string_view code);

}  // namespace velmora
