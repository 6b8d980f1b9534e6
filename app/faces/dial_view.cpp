#include "app/faces/dial_view.h"

#include "app/faces/band_layout.h"
#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"
#include "app/faces/ring_drawing.h"
#include "app/faces/svg_writer.h"

namespace velmora {
namespace {

void drawBezel(DisplayList& out, const FaceStyle& face, const Palette& tc) {
  out.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, 499}, Paint{.fill = tc.bgEdge}});
  out.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, 496}, Paint{.fill = tc.bg2}});
  if (face.sketch) {
    out.push_back({Path{sketchCirclePath(497, 3, 6)},
                   Paint{.fill = "none",
                         .stroke = tc.line,
                         .strokeWidth = 3,
                         .strokeLinejoin = LineJoin::round}});
  } else {
    out.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, 499},
                   Paint{.fill = "none", .stroke = tc.line, .strokeWidth = 2.5}});
    out.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, 496},
                   Paint{.fill = "none", .stroke = tc.hair, .strokeWidth = 1}});
  }
}

using RingDrawer = void (*)(DisplayList&, const Band&, const RingContext&);
constexpr RingDrawer RING_DRAWERS[] = {drawSeasonRing, drawMonthRing, drawDateRing, drawWeekRing};

}  // namespace

DisplayList DialUnderHands(const DialInputs& inputs) {
  DisplayList out;
  out.reserve(128);
  DialUnderHands(inputs, out);
  return out;
}

void DialUnderHands(const DialInputs& inputs, DisplayList& out) {
  const Palette& tc = inputs.tc;
  const BandLayout& layout = cachedBands(inputs.layers, inputs.face.rings);
  if (inputs.bgFill == BackgroundFill::bg) {
    out.push_back({Rect{0, 0, CANVAS_SIZE, CANVAS_SIZE}, Paint{.fill = tc.bg}});
  }
  drawBezel(out, inputs.face, tc);
  const RingContext ring{tc, inputs.viewDate, inputs.now.day, inputs.calendar, inputs.hemisphere};
  for (RingLayer layer : RING_LAYERS) {
    if (const std::optional<Band>& band = layout.band(layer)) {
      RING_DRAWERS[static_cast<std::size_t>(layer)](out, *band, ring);
    }
  }
  drawRingPointer(out, layout, pointerAngles(inputs.viewDate, inputs.now), tc);
  drawFace(out, inputs, layout.faceR);
  if (inputs.layers.prayer) drawPrayerMarks(out, inputs.now, layout.faceR, tc);
}

void DialHands(const DialInputs& inputs, DisplayList& out) {
  drawHands(out, inputs.face, inputs.now, cachedBands(inputs.layers, inputs.face.rings).faceR,
            inputs.tc);
}

DisplayList DialView(const DialInputs& inputs) {
  DisplayList out = DialUnderHands(inputs);
  DialHands(inputs, out);
  return out;
}

}  // namespace velmora
