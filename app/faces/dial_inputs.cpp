#include "app/faces/dial_inputs.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

double heldWithin(double value, double low, double high, double fallback) {
  return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

ArtXform clampedArtXform(const ArtXform& placement) {
  const ArtXform defaults;
  return {heldWithin(placement.scale, ART_SCALE_MIN, ART_SCALE_MAX, defaults.scale),
          heldWithin(placement.offX, -ART_OFFSET_LIMIT, ART_OFFSET_LIMIT, defaults.offX),
          heldWithin(placement.offY, -ART_OFFSET_LIMIT, ART_OFFSET_LIMIT, defaults.offY)};
}

}  // namespace velmora
