#include "app/faces/geometry.h"
#include "app/core/number_format.h"
#include "app/faces/ring_drawing.h"

namespace velmora {

void drawRingPointer(DisplayList& out, const BandLayout& layout, const PointerAngles& angles,
                     const Palette& tc) {
  constexpr int DECIMALS = 2;
  constexpr double OPACITY = 0.85;
  for (RingLayer layer : RING_LAYERS) {
    const std::optional<Band>& band = layout.band(layer);
    if (!band) continue;
    // A triangle 10 units wide whose tip points at the centre, from 4 units outside the
    // band to 6 units inside it.
    const double base = roundTo(DIAL_CENTER.y - (band->out + 4), DECIMALS);
    const double tip = roundTo(DIAL_CENTER.y - (band->out - 6), DECIMALS);
    out.push_back({Group{{{Polygon{{{495, base}, {505, base}, {500, tip}}}, Paint{.fill = tc.gold}}}},
                   Paint{.opacity = OPACITY},
                   {Rotate{roundTo(angles.of(layer), DECIMALS), DIAL_CENTER.x, DIAL_CENTER.y}},
                   std::nullopt,
                   Taps::passThrough});
    return;
  }
}

}  // namespace velmora
