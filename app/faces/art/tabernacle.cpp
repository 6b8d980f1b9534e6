// The drawings of the tabernacle pack: the ark of the covenant, the furnishings of the
// tabernacle, the tablets of the law, the shofar and the temple. Each function draws one
// object, bottom to top, in units of r.
#include <array>

#include "app/faces/art/art_registry.h"
#include "app/faces/art/art_shapes.h"

namespace velmora {
namespace {

using C = ArtColor;

void drawArkOfTheCovenant(ArtPen& pen) {
  pen.rect({-0.5, 0.05}, 1, 0.38, outlined(C::gold, 0.7), 0.04);
  pen.rect({-0.54, -0.02}, 1.08, 0.1, outlined(C::gold, 0.6), 0.03);
  pen.line({-0.72, 0.24}, {0.72, 0.24}, stroked(C::gold, 1.1));
  // The cherubim's wings rise from the middle of the lid and curl outwards.
  pen.pair([](ArtPen& side) {
    side.path("M -0.04 -0.04 Q -0.34 -0.18 -0.36 -0.52 Q -0.18 -0.34 -0.04 -0.12 Z",
              outlined(C::gold, 0.5));
  });
  pen.pair([](ArtPen& side) { side.circle({-0.18, -0.16}, 0.06, outlined(C::gold, 0.4)); });
}

void drawMenorah(ArtPen& pen) {
  pen.line({0, 0.46}, {0, -0.2}, stroked(C::gold, 1.2));
  pen.polygon({{-0.16, 0.5}, {0.16, 0.5}, {0.1, 0.42}, {-0.1, 0.42}}, outlined(C::gold, 0.5));
  // Arm h leaves the shaft 0.1 lower than arm h - 1 and turns up to its lamp seat, so the
  // arms nest inside one another without crossing.
  for (int h = 1; h <= 3; ++h) {
    pen.pair([h](ArtPen& side) {
      const double rise = 0.1 + 0.1 * (h - 1);
      const double x = -0.18 * h;
      PathBuilder arm = side.newPath();
      arm.moveTo({0, rise}).quadTo({x, rise}, {x, -0.2});
      side.path(std::move(arm), stroked(C::gold, 1));
    });
  }
  for (int lamp = -3; lamp <= 3; ++lamp) {
    const double x = 0.18 * lamp;
    pen.polygon({{x - 0.025, -0.2}, {x + 0.025, -0.2}, {x, -0.15}}, filled(C::gold));
    pen.path(pathFrom({x, -0.24}, "c 0.04 -0.04 0.04 -0.1 0 -0.14 c -0.04 0.04 -0.04 0.1 0 0.14 Z"),
             edged(C::gold, C::red, 0.3));
  }
}

void drawAltarOfIncense(ArtPen& pen) {
  pen.rect({-0.3, 0.12}, 0.6, 0.34, outlined(C::gold, 0.7), 0.03);
  pen.pair([](ArtPen& side) {
    side.polygon({{-0.35, 0.12}, {-0.3, 0.02}, {-0.25, 0.12}}, outlined(C::gold, 0.4));
  });
  pen.line({-0.3, 0.2}, {0.3, 0.2}, stroked(C::ink, 0.45));
  // Both wisps of smoke curl the same way, as if in one draught.
  for (double x : {-0.12, 0.12}) {
    pen.path(pathFrom({x, 0.06}, "q 0.1 -0.12 0 -0.24 q -0.1 -0.12 0 -0.24"),
             stroked(C::inkFaint, 0.7));
  }
}

void drawShowbread(ArtPen& pen) {
  pen.rect({-0.55, -0.02}, 1.1, 0.1, outlined(C::gold, 0.6), 0.02);
  pen.pair([](ArtPen& side) { side.line({-0.48, 0.08}, {-0.48, 0.46}, stroked(C::gold, 1.1)); });
  pen.line({-0.48, 0.44}, {0.48, 0.44}, stroked(C::gold, 0.9));
  // Two stacks of six loaves, each loaf laid on the one below.
  pen.pair([](ArtPen& side) {
    for (int k = 0; k < 6; ++k) {
      side.ellipse({-0.22, -0.08 - 0.08 * k}, 0.16, 0.06, outlined(C::face, 0.4));
    }
  });
}

void drawLaver(ArtPen& pen) {
  pen.path("M -0.42 -0.12 Q -0.42 0.2 0 0.24 Q 0.42 0.2 0.42 -0.12 Z", outlined(C::gold, 0.7));
  pen.path("M -0.34 -0.08 Q -0.17 0.02 0 -0.08 Q 0.17 0.02 0.34 -0.08", stroked(C::bg2, 0.7));
  pen.line({0, 0.24}, {0, 0.42}, stroked(C::gold, 1.4));
  pen.polygon({{-0.24, 0.5}, {0.24, 0.5}, {0.14, 0.42}, {-0.14, 0.42}}, outlined(C::gold, 0.5));
}

void drawTablets(ArtPen& pen) {
  // Two slabs with round tops, side by side with a narrow gap between them.
  pen.pair([](ArtPen& side) {
    side.path(
        "M -0.06 0.45 L -0.06 -0.25 Q -0.06 -0.45 -0.26 -0.45 Q -0.46 -0.45 -0.46 -0.25 "
        "L -0.46 0.45 Z",
        outlined(C::face, 0.7));
  });
  pen.pair([](ArtPen& side) {
    for (int k = 0; k < 5; ++k) {
      const double y = -0.2 + 0.13 * k;
      side.line({-0.14, y}, {-0.38, y}, stroked(C::ink, 0.4));
    }
  });
}

void drawShofar(ArtPen& pen) {
  pen.path(
      "M -0.72 -0.05 C -0.3 -0.32 0.3 -0.3 0.6 0.08 C 0.72 0.24 0.6 0.42 0.42 0.4 "
      "C 0.56 0.3 0.54 0.2 0.44 0.12 C 0.18 -0.08 -0.2 -0.1 -0.55 0.12 Z",
      outlined(C::face, 0.7));
  pen.ellipse({-0.66, 0.04}, 0.06, 0.09, outlined(C::bg2, 0.5));
}

void drawTemple(ArtPen& pen) {
  pen.rect({-0.62, 0.38}, 1.24, 0.1, outlined(C::gold, 0.5));
  pen.rect({-0.52, 0.28}, 1.04, 0.1, outlined(C::gold, 0.5));
  for (double x : {-0.38, -0.13, 0.13, 0.38}) {
    pen.rect({x - 0.05, -0.08}, 0.1, 0.36, outlined(C::face, 0.5));
  }
  pen.rect({-0.5, -0.18}, 1, 0.1, outlined(C::gold, 0.5));
  pen.polygon({{-0.54, -0.18}, {0, -0.48}, {0.54, -0.18}}, outlined(C::gold, 0.6));
}

constexpr std::array TABERNACLE_DRAWINGS{
    ArtDrawing{"arkcov", drawArkOfTheCovenant},
    ArtDrawing{"menorah", drawMenorah},
    ArtDrawing{"incense", drawAltarOfIncense},
    ArtDrawing{"showbread", drawShowbread},
    ArtDrawing{"laver", drawLaver},
    ArtDrawing{"tablets", drawTablets},
    ArtDrawing{"shofar", drawShofar},
    ArtDrawing{"temple", drawTemple},
};

}  // namespace

std::span<const ArtDrawing> tabernacleDrawings() { return TABERNACLE_DRAWINGS; }

}  // namespace velmora
