#pragma once
// Where the calendar rings lie: up to four bands between the bezel and the face, from the
// outside in season, month, date, week; what is left inside is the face.
#include <array>
#include <cstdint>
#include <optional>

#include "app/faces/dial_inputs.h"
#include "app/faces/face_style.h"

namespace velmora {

// The four ring layers in their order from the outside in.
enum class RingLayer : std::uint8_t { season, month, date, week };
inline constexpr std::array<RingLayer, 4> RING_LAYERS{RingLayer::season, RingLayer::month,
                                                      RingLayer::date, RingLayer::week};

// The radius where the outermost ring starts.
inline constexpr double RINGS_OUTER_RADIUS = 490;

// A ring's band: outer and inner radius, and the middle where its labels sit.
struct Band {
  double out = 0, in = 0, mid = 0;

  friend constexpr bool operator==(const Band&, const Band&) = default;
};

struct BandLayout {
  std::array<std::optional<Band>, 4> bands{};  // indexed by RingLayer; none when off
  double faceR = RINGS_OUTER_RADIUS;           // the radius left for the face

  const std::optional<Band>& band(RingLayer layer) const {
    return bands[static_cast<std::size_t>(layer)];
  }
};

// Whether a ring layer is switched on in `layers`.
bool ringLayerOn(const Layers& layers, RingLayer layer);

// The bands of the ring layers that are on ("hidden" rings: none), at 0.62 of their
// width on "thin" faces.
BandLayout layoutBands(const Layers& layers, Rings rings);

// The same layout from a table made once for every combination, so redraws only look
// it up.
const BandLayout& cachedBands(const Layers& layers, Rings rings);

}  // namespace velmora
