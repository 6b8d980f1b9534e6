#include "app/core/language_table.h"

#include <algorithm>

#include "app/core/sha256.h"

namespace velmora {
namespace {

// Whether `texts` are the file served at `address` ("/locales/de-<hash>.txt"), whose name
// holds the start of the texts' SHA-256 in hex. Anything else (texts re-encoded on the way,
// cut short, of another build, or the page served in the file's place) would show garbled
// or missing texts.
bool holdsNamedTexts(std::string_view address, std::string_view texts) {
  const std::size_t dash = address.rfind('-');
  const std::size_t dot = address.rfind('.');
  if (dash == std::string_view::npos || dot == std::string_view::npos || dot <= dash + 1) {
    return false;
  }
  return sha256Hex(texts).starts_with(address.substr(dash + 1, dot - dash - 1));
}

}  // namespace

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
  if (!holdsNamedTexts(catalogue_.delivered[index].address, texts)) return false;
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
