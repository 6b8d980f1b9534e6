#include "app/core/language_table.h"

#include <algorithm>
#include <memory>

namespace velmora {

LanguageTable::LanguageTable(std::span<const CatalogueNode> shape, std::string_view texts)
    : shape_(shape), filled_(shape.size(), false) {
  while (!texts.empty()) {
    const auto end = texts.find('\0');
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

const LanguageTable* languageTable(std::string_view code) {
  const Catalogue shipped = catalogue();
  // One slot per language, filled on first use and kept for the whole run.
  static std::vector<std::unique_ptr<LanguageTable>> tables(shipped.languages.size());
  for (std::size_t index = 0; index < shipped.languages.size(); ++index) {
    if (shipped.languages[index].code != code) continue;
    if (!tables[index]) {
      tables[index] =
          std::make_unique<LanguageTable>(shipped.shape, shipped.languages[index].texts);
    }
    return tables[index].get();
  }
  return nullptr;
}

}  // namespace velmora
