#pragma once
// Which half of the world the user lives in, for the natural seasons: found from the time
// zone's place in the time-zone database, or chosen in Settings (stored under "hemisphere"
// by key).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/core/keyed_values.h"

namespace velmora {

enum class Hemisphere : uint8_t { north, south };

enum class HemisphereChoice : uint8_t { fromTimeZone, north, south };

// The choices in Settings' order, each with its stored key; texts hemisphere.<key>.
inline constexpr std::array<KeyedValue<HemisphereChoice>, 3> HEMISPHERE_CHOICES = {{
    {HemisphereChoice::fromTimeZone, "auto"},
    {HemisphereChoice::north, "north"},
    {HemisphereChoice::south, "south"},
}};

constexpr std::string_view hemisphereChoiceKey(HemisphereChoice choice) {
  return keyOfValue<HemisphereChoice>(HEMISPHERE_CHOICES, choice);
}
// The choice stored under `key`; nothing for an unknown key.
constexpr std::optional<HemisphereChoice> hemisphereChoiceOfKey(std::string_view key) {
  return valueOfKey<HemisphereChoice>(HEMISPHERE_CHOICES, key);
}

// The hemisphere of a zone of the time-zone database ("Australia/Sydney" is south); an
// unknown or empty name, UTC and the Etc zones are north.
Hemisphere hemisphereOfZone(std::string_view zone);

// The hemisphere the choice names, or that of the zone.
Hemisphere hemisphereFor(HemisphereChoice choice, std::string_view zone);

}  // namespace velmora
