/*
 * Stacks the switched-on calendar rings inwards from the outer radius and leaves what remains to
 * the face. Layouts for every on/off combination and ring style are computed on the first cached
 * lookup, then read from a table. A four-bit mask links the two: ringMask numbers a combination
 * and layersOfMask rebuilds it, so their bits must agree.
 */
#include "app/faces/band_layout.h"

namespace velmora {
namespace {

constexpr std::array<double, 4> RING_WIDTHS{26, 32, 34, 28};  // by RingLayer
constexpr double THIN_SCALE = 0.62;
constexpr int RING_COMBINATIONS = 16;
constexpr int RINGS_VALUES = 3;

int ringMask(const Layers& layers) {
  int mask = 0;
  for (RingLayer layer : RING_LAYERS) {
    if (ringLayerOn(layers, layer)) mask |= 1 << static_cast<int>(layer);
  }
  return mask;
}

Layers layersOfMask(int mask) {
  Layers layers;
  layers.season = (mask & 1) != 0;
  layers.month = (mask & 2) != 0;
  layers.date = (mask & 4) != 0;
  layers.week = (mask & 8) != 0;
  return layers;
}

}  // namespace

bool ringLayerOn(const Layers& layers, RingLayer layer) {
  switch (layer) {
    case RingLayer::season: return layers.season;
    case RingLayer::month: return layers.month;
    case RingLayer::date: return layers.date;
    case RingLayer::week: return layers.week;
  }
  return false;
}

BandLayout layoutBands(const Layers& layers, Rings rings) {
  BandLayout layout;
  if (rings == Rings::hidden) return layout;
  const double scale = rings == Rings::thin ? THIN_SCALE : 1;
  double radius = RINGS_OUTER_RADIUS;
  for (RingLayer layer : RING_LAYERS) {
    // A ring that is off takes no width, so the rings after it move outwards. With only season and
    // week on at full width, week spans 464 to 436 and the face gets 436.
    if (!ringLayerOn(layers, layer)) continue;
    const double width = RING_WIDTHS[static_cast<std::size_t>(layer)] * scale;
    layout.bands[static_cast<std::size_t>(layer)] = Band{radius, radius - width, radius - width / 2};
    radius -= width;
  }
  layout.faceR = radius;
  return layout;
}

const BandLayout& cachedBands(const Layers& layers, Rings rings) {
  static const auto table = [] {
    std::array<BandLayout, RING_COMBINATIONS * RINGS_VALUES> layouts{};
    for (int ringsIndex = 0; ringsIndex < RINGS_VALUES; ++ringsIndex) {
      for (int mask = 0; mask < RING_COMBINATIONS; ++mask) {
        layouts[static_cast<std::size_t>(ringsIndex * RING_COMBINATIONS + mask)] =
            layoutBands(layersOfMask(mask), static_cast<Rings>(ringsIndex));
      }
    }
    return layouts;
  }();
  // Each ring style owns 16 consecutive slots: style 2 with season and date on (mask 5) reads slot
  // 37.
  return table[static_cast<std::size_t>(static_cast<int>(rings) * RING_COMBINATIONS + ringMask(layers))];
}

}  // namespace velmora
