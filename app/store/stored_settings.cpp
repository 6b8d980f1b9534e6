#include "app/store/stored_settings.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/core/json_reader.h"
#include "app/core/json_writer.h"

namespace velmora {
namespace {

void readNumber(const JsonValue& record, std::string_view name, double& target) {
  const auto found = record.member(name);
  if (const auto number = found ? found->number() : std::nullopt) target = *number;
}

// The layers in the order of their names, as the stored form has always had them; sorted
// while compiling, so the page carries no sort.
constexpr auto LAYERS_BY_NAME = [] {
  std::array<std::size_t, LAYER_FIELDS.size()> order{};
  for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
  std::sort(order.begin(), order.end(), [](std::size_t first, std::size_t second) {
    return LAYER_FIELDS[first].name < LAYER_FIELDS[second].name;
  });
  return order;
}();

}  // namespace

std::string layersText(const Layers& layers) {
  JsonWriter json;
  json.beginObject();
  for (const std::size_t index : LAYERS_BY_NAME) {
    const LayerField& field = LAYER_FIELDS[index];
    json.key(field.name).boolean(layers.*field.member);
  }
  return json.endObject().take();
}

std::optional<Layers> readLayers(std::string_view text, const Layers& defaults) {
  const auto document = JsonDocument::parse(text);
  if (!document || document->root().kind() != JsonKind::object) return std::nullopt;
  Layers layers = defaults;
  for (const LayerField& field : LAYER_FIELDS) {
    const auto found = document->root().member(field.name);
    if (const auto on = found ? found->boolean() : std::nullopt) layers.*field.member = *on;
  }
  return layers;
}

std::string artXformsText(const ArtXforms& placements) {
  JsonWriter json;
  json.beginObject();
  for (const auto& [id, placement] : placements) {
    json.key(id).beginObject();
    json.key("offX").number(placement.offX).key("offY").number(placement.offY);
    json.key("scale").number(placement.scale).endObject();
  }
  return json.endObject().take();
}

std::optional<ArtXforms> readArtXforms(std::string_view text) {
  const auto document = JsonDocument::parse(text);
  if (!document || document->root().kind() != JsonKind::object) return std::nullopt;
  ArtXforms placements;
  for (const auto& [id, entry] : document->root().members()) {
    if (entry.kind() != JsonKind::object) continue;
    ArtXform placement;
    readNumber(entry, "scale", placement.scale);
    readNumber(entry, "offX", placement.offX);
    readNumber(entry, "offY", placement.offY);
    placements.insert_or_assign(id, placement);
  }
  return placements;
}

std::string remindersText(const std::vector<Reminder>& reminders) {
  JsonWriter json;
  json.beginArray();
  for (const Reminder& reminder : reminders) writeReminder(json, reminder);
  return json.endArray().take();
}

std::optional<std::vector<Reminder>> readStoredReminders(std::string_view text) {
  const auto elements = splitJsonArray(text);
  if (!elements) return std::nullopt;
  return readReminders(*elements);
}

std::string_view randomFaceText(bool on) { return on ? "1" : "0"; }

}  // namespace velmora
