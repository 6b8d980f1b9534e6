#include "app/faces/art/art_view.h"
#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"
#include "app/faces/glyph.h"
#include "app/faces/svg_writer.h"

namespace velmora {
namespace {

constexpr double RIM_INSET = 4;
constexpr std::string_view DEFAULT_EMBLEM = "cross";

void drawRim(DisplayList& out, const FaceStyle& face, double faceR, const Palette& tc) {
  if (face.sketch) {
    out.push_back({Path{sketchCirclePath(faceR - RIM_INSET, 11, 5)},
                   Paint{.fill = "none",
                         .stroke = tc.line,
                         .strokeWidth = 2.2,
                         .strokeLinejoin = LineJoin::round}});
  } else {
    out.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, faceR - RIM_INSET},
                   Paint{.fill = "none", .stroke = tc.line, .strokeWidth = 1}});
  }
}

// One pixel in canvas units at `shownSize`; nothing at full size and above.
double onePixel(double shownSize) {
  return shownSize > 0 && shownSize < CANVAS_SIZE ? CANVAS_SIZE / shownSize : 0;
}

void drawIllustration(DisplayList& out, const DialInputs& inputs, double faceR) {
  // Stored placements are taken as they are; the drawing holds them within their limits.
  const ArtXform placement = clampedArtXform(inputs.artXform);
  ArtView(out, inputs.face.art, DIAL_CENTER.x + placement.offX * faceR,
          DIAL_CENTER.y - 0.24 * faceR + placement.offY * faceR, 0.4 * faceR * placement.scale,
          inputs.tc, onePixel(inputs.shownSize));
}

}  // namespace

void drawFace(DisplayList& out, const DialInputs& inputs, double faceR) {
  const Palette& tc = inputs.tc;
  const FaceStyle& face = inputs.face;
  DisplayList disc;
  disc.push_back({Circle{DIAL_CENTER.x, DIAL_CENTER.y, faceR}, Paint{.fill = tc.face}});
  drawRim(disc, face, faceR, tc);
  if (!face.art.empty()) drawIllustration(disc, inputs, faceR);
  drawMarkers(disc, face.markers, faceR, tc);
  const Point emblemAt = polarPoint(EMBLEM_RADIUS * faceR, 0);
  Glyph(disc, face.emblem.empty() ? DEFAULT_EMBLEM : std::string_view(face.emblem), emblemAt.x,
        emblemAt.y, 0.14 * faceR, tc.gold);
  drawFaceTexts(disc, inputs, faceR);
  out.push_back({Group{std::move(disc)}, {}, {}, PickEvent{PickType::face}});
}

}  // namespace velmora
