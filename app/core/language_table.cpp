#include "app/core/language_table.h"

#include <algorithm>

namespace velmora {

LanguageTable::LanguageTable(std::span<const CatalogueNode> shape, std::string_view texts)
    : shape_(shape), filled_(shape.size(), false) {
  while (!texts.empty()) {
    const auto end = texts.find(TEXT_END);
    texts_.push_back(texts.substr(0, end));
    texts.remove_prefix(end == std::string_view::npos ? texts.size() : end + 1);
  }
  // Children come after their parents, so one backward pass fills every record and list
  // from its children.
  for (std::size_t index = shape_.size(); index-- > 0;) {
    const CatalogueNode& node = shape_[index];
    if (node.kind == CatalogueKind::text) {
      filled_[index] =
          node.first < texts_.size() && texts_[node.first] != std::string_view(&MISSING_TEXT, 1);
      continue;
    }
    for (std::size_t child = node.first; child < node.first + node.count; ++child) {
      if (filled_[child]) filled_[index] = true;
    }
  }
}

std::string_view LanguageTable::text(const CatalogueNode& node) const {
  return node.kind == CatalogueKind::text && has(node) ? texts_[node.first] : std::string_view();
}

const CatalogueNode* LanguageTable::child(const CatalogueNode& node,
                                          std::string_view segment) const {
  if (node.kind == CatalogueKind::list) {
    if (segment.empty() || segment.size() >= 10) return nullptr;
    std::size_t index = 0;
    for (const char character : segment) {
      if (character < '0' || character > '9') return nullptr;
      index = index * 10 + static_cast<std::size_t>(character - '0');
    }
    return element(node, index);
  }
  if (node.kind != CatalogueKind::record) return nullptr;
  const auto members = shape_.subspan(node.first, node.count);
  const auto found = std::lower_bound(
      members.begin(), members.end(), segment,
      [](const CatalogueNode& member, std::string_view name) { return member.name < name; });
  return found != members.end() && found->name == segment && has(*found) ? &*found : nullptr;
}

const CatalogueNode* LanguageTable::element(const CatalogueNode& node, std::size_t index) const {
  if (node.kind != CatalogueKind::list || index >= node.count) return nullptr;
  const CatalogueNode& found = shape_[node.first + index];
  return has(found) ? &found : nullptr;
}

LanguageTables::LanguageTables(Catalogue catalogue)
    : catalogue_(catalogue),
      compiled_(catalogue.languages.size()),
      delivered_(catalogue.delivered.size()) {}

const LanguageTable* LanguageTables::find(std::string_view code) {
  for (std::size_t index = 0; index < catalogue_.languages.size(); ++index) {
    if (catalogue_.languages[index].code != code) continue;
    if (!compiled_[index]) {
      compiled_[index] =
          std::make_unique<LanguageTable>(catalogue_.shape, catalogue_.languages[index].texts);
    }
    return compiled_[index].get();
  }
  const std::size_t index = deliveredIndex(code);
  return index < delivered_.size() && delivered_[index] ? &delivered_[index]->table : nullptr;
}

std::string_view LanguageTables::deliveredAddress(std::string_view code) const {
  const std::size_t index = deliveredIndex(code);
  return index < delivered_.size() ? catalogue_.delivered[index].address : std::string_view();
}

bool LanguageTables::addDelivered(std::string_view code, std::string texts) {
  const std::size_t index = deliveredIndex(code);
  if (index == delivered_.size() || delivered_[index]) return false;
  const auto isText = [](const CatalogueNode& node) { return node.kind == CatalogueKind::text; };
  const auto shapeTexts = std::count_if(catalogue_.shape.begin(), catalogue_.shape.end(), isText);
  if (std::count(texts.begin(), texts.end(), TEXT_END) != shapeTexts) return false;
  delivered_[index] = std::make_unique<DeliveredTable>(catalogue_.shape, std::move(texts));
  return true;
}

std::size_t LanguageTables::deliveredIndex(std::string_view code) const {
  std::size_t index = 0;
  while (index < catalogue_.delivered.size() && catalogue_.delivered[index].code != code) ++index;
  return index;
}

LanguageTables& programLanguageTables() {
  static LanguageTables tables(catalogue());
  return tables;
}

const LanguageTable* languageTable(std::string_view code) { return programLanguageTables().find(code); }

}  // namespace velmora
