#include "app/store/stored_settings.h"

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using nlohmann::json;

// The JSON of a stored text; discarded (null) when it is not JSON.
json parsed(std::string_view text) { return json::parse(text, nullptr, false); }

void readNumber(const json& record, const char* name, double& target) {
  const auto found = record.find(name);
  if (found != record.end() && found->is_number()) target = found->get<double>();
}

}  // namespace

std::string layersText(const Layers& layers) {
  json record = json::object();
  for (const LayerField& field : LAYER_FIELDS) record[std::string(field.name)] = layers.*field.member;
  return record.dump();
}

std::optional<Layers> readLayers(std::string_view text, const Layers& defaults) {
  const json record = parsed(text);
  if (!record.is_object()) return std::nullopt;
  Layers layers = defaults;
  for (const LayerField& field : LAYER_FIELDS) {
    const auto found = record.find(field.name);
    if (found != record.end() && found->is_boolean()) layers.*field.member = found->get<bool>();
  }
  return layers;
}

std::string artXformsText(const ArtXforms& placements) {
  json record = json::object();
  for (const auto& [id, placement] : placements) {
    record[id] = {{"scale", placement.scale}, {"offX", placement.offX}, {"offY", placement.offY}};
  }
  return record.dump();
}

std::optional<ArtXforms> readArtXforms(std::string_view text) {
  const json record = parsed(text);
  if (!record.is_object()) return std::nullopt;
  ArtXforms placements;
  for (const auto& [id, entry] : record.items()) {
    if (!entry.is_object()) continue;
    ArtXform placement;
    readNumber(entry, "scale", placement.scale);
    readNumber(entry, "offX", placement.offX);
    readNumber(entry, "offY", placement.offY);
    placements.emplace(id, placement);
  }
  return placements;
}

std::string remindersText(const std::vector<Reminder>& reminders) {
  return json(reminders).dump();
}

std::optional<std::vector<Reminder>> readStoredReminders(std::string_view text) {
  const json list = parsed(text);
  if (!list.is_array()) return std::nullopt;
  return readReminders(list);
}

std::string_view randomFaceText(bool on) { return on ? "1" : "0"; }

}  // namespace velmora
