// The drawings of the symbol pack: signs of the faith, from the Latin cross to the shield
// of the Trinity. Each function draws one sign, bottom to top, in units of r.
#include <array>

#include "app/faces/art/art_registry.h"
#include "app/faces/art/art_shapes.h"

namespace velmora {
namespace {

using C = ArtColor;

void drawLatinCross(ArtPen& pen) {
  drawRays(pen, {.centre = {0, -0.1}, .inner = 0.3, .outer = 0.62, .stepDegrees = 30, .count = 12},
           stroked(C::gold, 0.5).faded(0.4));
  pen.rect({-0.08, -0.5}, 0.16, 1, outlined(C::gold, 0.6), 0.03);
  pen.rect({-0.32, -0.22}, 0.64, 0.16, outlined(C::gold, 0.6), 0.03);
}

void drawIchthys(ArtPen& pen) {
  // Two strokes from the nose that cross behind the body and end as the tail.
  pen.path("M 0.62 -0.02 C 0.2 -0.4 -0.3 -0.4 -0.5 -0.12 L -0.74 -0.32", stroked(C::gold, 1.3));
  pen.path("M 0.62 -0.02 C 0.2 0.36 -0.3 0.36 -0.5 0.08 L -0.74 0.28", stroked(C::gold, 1.3));
  pen.circle({0.42, -0.06}, 0.045, filled(C::gold));
}

void drawChiRho(ArtPen& pen) {
  pen.line({-0.42, 0.42}, {0.42, -0.42}, stroked(C::gold, 1.3));
  pen.line({0.42, 0.42}, {-0.42, -0.42}, stroked(C::gold, 1.3));
  pen.line({0, 0.5}, {0, -0.5}, stroked(C::gold, 1.3));
  pen.path("M 0 -0.5 Q 0.28 -0.5 0.28 -0.28 Q 0.28 -0.1 0 -0.1", stroked(C::gold, 1.3));
}

void drawAlphaOmega(ArtPen& pen) {
  // The letters stand on one baseline, as written, rather than centred on their points.
  for (auto [x, letter] : {std::pair{-0.32, "α"}, std::pair{0.32, "Ω"}}) {
    pen.text({x, 0.22}, letter, 0.78, FontWeight::bold, TextBaseline::alphabetic,
             outlined(C::gold, 0.3));
  }
  pen.path("M 0 -0.5 L 0 -0.22 M -0.1 -0.4 L 0.1 -0.4", stroked(C::gold, 0.9));
}

void drawAnchor(ArtPen& pen) {
  pen.line({0, -0.38}, {0, 0.34}, stroked(C::gold, 1.2));
  pen.circle({0, -0.44}, 0.11, stroked(C::gold, 1));
  pen.line({-0.22, -0.24}, {0.22, -0.24}, stroked(C::gold, 1));
  pen.pair([](ArtPen& side) { side.path("M 0 0.34 Q -0.48 0.36 -0.4 -0.04", stroked(C::gold, 1.1)); });
  pen.pair(
      [](ArtPen& side) { side.path("M -0.4 -0.04 l -0.08 0.06 l 0.14 0.04 Z", filled(C::gold)); });
}

void drawChaliceAndHost(ArtPen& pen) {
  constexpr Point HOST{0, -0.32};
  pen.circle(HOST, 0.18, outlined(C::bg2, 0.6));
  pen.path("M 0 -0.42 L 0 -0.22 M -0.08 -0.32 L 0.08 -0.32", stroked(C::gold, 0.6));
  drawRays(pen,
           {.centre = HOST,
            .inner = 0.22,
            .outer = 0.3,
            .firstDegrees = 45,
            .stepDegrees = 90,
            .count = 4},
           stroked(C::gold, 0.5).faded(0.6));
  pen.path("M -0.26 -0.05 Q 0 0.28 0.26 -0.05 Z", outlined(C::gold, 0.6));
  pen.line({0, 0.1}, {0, 0.41}, stroked(C::gold, 1));  // down to the top of the foot
  pen.path("M -0.22 0.46 Q 0 0.36 0.22 0.46", stroked(C::gold, 1.2));
}

void drawLoavesAndFish(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.path("M -0.32 -0.5 Q -0.5 -0.2 -0.34 0.06 Q -0.18 -0.2 -0.32 -0.5 Z", outlined(C::face, 0.5));
    // An eye near the upper point shows that the fish stand head up in the basket.
    side.circle({-0.33, -0.37}, 0.025, filled(C::ink));
  });
  pen.path("M -0.5 0.02 Q 0 0.16 0.5 0.02 L 0.38 0.46 Q 0 0.56 -0.38 0.46 Z", outlined(C::gold, 0.7));
  for (Point loaf : {Point{-0.28, 0.12}, Point{0, 0.08}, Point{0.28, 0.12}, Point{-0.14, 0.2},
                     Point{0.14, 0.2}}) {
    pen.ellipse(loaf, 0.13, 0.08, outlined(C::face, 0.4));
  }
}

void drawTrinityShield(ArtPen& pen) {
  pen.path("M -0.52 -0.5 L 0.52 -0.5 L 0.52 -0.1 Q 0.52 0.4 0 0.6 Q -0.52 0.4 -0.52 -0.1 Z",
           stroked(C::gold, 0.8));
  // The Father, the Son and the Spirit at the corners, God at the centre: the outer links
  // read "is not", the inner ones "is".
  constexpr Point FATHER{-0.34, -0.3};
  constexpr Point SON{0.34, -0.3};
  constexpr Point SPIRIT{0, 0.34};
  constexpr Point GOD{0, 0};
  const Look link = stroked(C::gold, 0.8);
  pen.line(FATHER, SON, link);
  pen.line(FATHER, GOD, link);
  pen.line(SON, GOD, link);
  pen.line(SPIRIT, GOD, link);
  pen.line(SON, SPIRIT, link);
  pen.line(SPIRIT, FATHER, link);
  for (Point node : {FATHER, SON, SPIRIT, GOD}) pen.circle(node, 0.12, outlined(C::face, 0.6));
}

constexpr std::array SYMBOL_DRAWINGS{
    ArtDrawing{"crosslatin", drawLatinCross},
    ArtDrawing{"ichthys", drawIchthys},
    ArtDrawing{"chirho", drawChiRho},
    ArtDrawing{"alphaomega", drawAlphaOmega},
    ArtDrawing{"anchor", drawAnchor},
    ArtDrawing{"chalicebread", drawChaliceAndHost},
    ArtDrawing{"loavesfish", drawLoavesAndFish},
    ArtDrawing{"trinityshield", drawTrinityShield},
};

}  // namespace

std::span<const ArtDrawing> symbolDrawings() { return SYMBOL_DRAWINGS; }

}  // namespace velmora
