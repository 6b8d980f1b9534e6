// The drawings of the plant pack: thirteen plants of Scripture, from the vine to the
// burning bush. Each function draws one plant, bottom to top, in units of r.
#include <array>
#include <numbers>

#include "app/faces/art/art_registry.h"
#include "app/faces/art/art_shapes.h"

namespace velmora {
namespace {

using C = ArtColor;

void drawVine(ArtPen& pen) {
  pen.path("M -0.7 -0.6 Q -0.2 -0.55 0.12 -0.22 Q 0.4 0.05 0.5 0", stroked(C::gold, 1.4));
  pen.path("M -0.2 -0.55 q -0.14 -0.2 -0.3 -0.1 q -0.1 0.07 0 0.16", stroked(C::green, 0.7));
  leafShape(pen, -0.52, -0.5, 20, 0.3);  // leaning in, so its tip stays within r
  leafShape(pen, 0.1, -0.24, 20, 0.26);
  // The bunch hangs from the branch's end at (0.5, 0): rows of 1, 2, 4, 3 and 1 grapes.
  constexpr std::array<Point, 11> GRAPES{{{0, 0},
                                          {-0.13, 0.07},
                                          {0.13, 0.07},
                                          {-0.06, 0.19},
                                          {0.06, 0.19},
                                          {-0.2, 0.21},
                                          {0.2, 0.21},
                                          {0, 0.31},
                                          {-0.13, 0.33},
                                          {0.13, 0.33},
                                          {0, 0.45}}};
  for (const Point& grape : GRAPES) {
    pen.circle({0.5 + grape.x, 0.1 + grape.y}, 0.085, outlined(C::violet, 0.4));
  }
}

void drawOlive(ArtPen& pen) {
  pen.path("M -0.7 0.3 Q -0.1 0.1 0.6 -0.35", stroked(C::gold, 1.2));
  struct Leaf {
    Point centre;
    double degrees;
  };
  constexpr std::array<Leaf, 5> LEAVES{{{{-0.45, 0.22}, -20},
                                        {{-0.2, 0.12}, 25},
                                        {{0.1, -0.02}, -15},
                                        {{0.35, -0.18}, 30},
                                        {{0.5, -0.28}, -10}}};
  for (const Leaf& leaf : LEAVES) {
    pen.ellipse(leaf.centre, 0.16, 0.055, outlined(C::green, 0.45), leaf.degrees);
  }
  for (Point olive : {Point{-0.32, 0.34}, Point{0, 0.18}, Point{0.28, 0.02}}) {
    pen.ellipse(olive, 0.07, 0.1, outlined(C::gold, 0.4));
  }
}

void drawWheat(ArtPen& pen) {
  pen.line({0, 0.55}, {0, -0.4}, stroked(C::gold, 1.1));
  // Each pair of grains opens upwards like a V: the tops lean away from the stalk.
  for (int k = 0; k < 6; ++k) {
    pen.pair([k](ArtPen& side) {
      side.ellipse({-0.12, -0.4 + 0.13 * k}, 0.07, 0.13, outlined(C::gold, 0.4), -32);
    });
  }
  for (double side : {-1.0, 0.0, 1.0}) {
    pen.line({0.05 * side, -0.42}, {0.22 * side, -0.72}, stroked(C::gold, 0.5));
  }
  pen.pair([](ArtPen& side) {
    side.ellipse({-0.12, 0.36}, 0.16, 0.05, outlined(C::green, 0.4), -30);
  });
}

void drawFig(ArtPen& pen) {
  pen.path("M 0 0.6 Q -0.1 0.1 0 -0.1", stroked(C::gold, 1));
  // A fig leaf of five rounded lobes: from the base round the lobe tips (-0.5, -0.35),
  // (-0.2, -0.55), (0, -0.66), (0.2, -0.55), (0.5, -0.35), with a deep sinus between each
  // two; its veins run from the base towards the tips.
  pen.path(
      "M 0 0.1 "
      "C -0.25 0.12 -0.52 -0.05 -0.5 -0.35 "
      "C -0.4 -0.36 -0.26 -0.3 -0.2 -0.2 "
      "C -0.3 -0.3 -0.3 -0.5 -0.2 -0.55 "
      "C -0.14 -0.5 -0.08 -0.42 -0.06 -0.3 "
      "C -0.12 -0.44 -0.08 -0.62 0 -0.66 "
      "C 0.08 -0.62 0.12 -0.44 0.06 -0.3 "
      "C 0.08 -0.42 0.14 -0.5 0.2 -0.55 "
      "C 0.3 -0.5 0.3 -0.3 0.2 -0.2 "
      "C 0.26 -0.3 0.4 -0.36 0.5 -0.35 "
      "C 0.52 -0.05 0.25 0.12 0 0.1 Z",
      outlined(C::green, 0.5));
  pen.path(
      "M 0 0.06 L -0.36 -0.26 M 0 0.06 L -0.15 -0.42 M 0 0.06 L 0 -0.5 M 0 0.06 L 0.15 -0.42 "
      "M 0 0.06 L 0.36 -0.26",
      stroked(C::ink, 0.35));
  pen.path(
      "M 0.32 0.2 C 0.38 0.24 0.43 0.32 0.42 0.4 C 0.42 0.47 0.37 0.5 0.32 0.5 "
      "C 0.27 0.5 0.22 0.47 0.22 0.4 C 0.21 0.32 0.26 0.24 0.32 0.2 Z",
      outlined(C::violet, 0.5));
  pen.line({0.32, 0.2}, {0.32, 0.12}, stroked(C::gold, 0.6));
}

void drawLily(ArtPen& pen) {
  pen.line({0, 0.6}, {0, -0.05}, stroked(C::green, 0.9));
  leafShape(pen, -0.04, 0.5, -50, 0.28);
  leafShape(pen, 0.04, 0.36, 50, 0.24);
  // Six petals round the flower centre, the first pointing straight up.
  constexpr Point FLOWER{0, -0.18};
  for (int k = 0; k < 6; ++k) {
    const double turn = 60.0 * k;
    pen.ellipse(pointAround(FLOWER, 0.28, turn - 90), 0.1, 0.3, outlined(C::bg2, 0.5), turn);
  }
  for (double side : {-1.0, 0.0, 1.0}) {
    const Point tip{0.1 * side, -0.34};
    pen.line(FLOWER, tip, stroked(C::gold, 0.5));
    pen.circle(tip, 0.035, filled(C::gold));
  }
}

void drawMustard(ArtPen& pen) {
  pen.line({0, 0.6}, {0, 0}, stroked(C::gold, 1.2));
  for (Point leaves : {Point{-0.28, -0.05}, Point{0.28, -0.05}, Point{0, -0.28}, Point{-0.2, -0.22},
                       Point{0.2, -0.22}, Point{0, 0}}) {
    pen.circle(leaves, 0.24, outlined(C::green, 0.5));
  }
  // A bird of the air lodging in its branches.
  pen.path("M 0.18 -0.34 q 0.1 -0.08 0.2 0 q -0.06 0.06 -0.1 0.06 Z", filled(C::ink));
  pen.circle({0.4, -0.38}, 0.04, filled(C::ink));
}

void drawPalm(ArtPen& pen) {
  pen.path("M -0.05 0.6 Q 0.1 0.1 0 -0.28", stroked(C::gold, 1.6));
  // Five fronds fanned from 70° left of 12 o'clock to 70° right, each bowed over outwards.
  constexpr Point CROWN{0, -0.3};
  for (double fromUp : {-70.0, -35.0, 0.0, 35.0, 70.0}) {
    const double degrees = fromUp - 90;
    const double outwards = fromUp < 0 ? -0.05 : 0.05;
    const Point bend = pointAround(CROWN, 0.34, degrees);
    PathBuilder frond = pen.newPath();
    frond.moveTo(CROWN).quadTo({bend.x + outwards, bend.y - 0.12},
                               pointAround(CROWN, 0.62, degrees));
    pen.path(std::move(frond), stroked(C::green, 1.1));
  }
  for (Point date : {Point{-0.06, -0.22}, Point{0.06, -0.2}, Point{0, -0.12}}) {
    pen.circle(date, 0.04, outlined(C::gold, 0.3));
  }
}

void drawCedar(ArtPen& pen) {
  pen.line({0, 0.6}, {0, 0.3}, stroked(C::gold, 1.4));
  // One broad tier below two narrow ones, each 0.42 tall.
  struct Tier {
    double halfWidth, base;
  };
  for (Tier tier : {Tier{0.32, 0.5}, Tier{0.1, 0.42}, Tier{0.1, 0.32}}) {
    pen.polygon({{-tier.halfWidth, tier.base}, {0, tier.base - 0.42}, {tier.halfWidth, tier.base}},
                outlined(C::green, 0.5));
  }
}

void drawPomegranate(ArtPen& pen) {
  pen.circle({0, 0.12}, 0.46, outlined(C::red, 0.7));
  for (double x : {-0.16, -0.06, 0.04, 0.14}) {
    pen.polygon({{x - 0.04, -0.3}, {x, -0.46}, {x + 0.04, -0.3}}, outlined(C::gold, 0.4));
  }
  pen.circle({0.14, 0.16}, 0.22, outlined(C::bg2, 0.5));
  for (Point seed : {Point{0.06, 0.1}, Point{0.2, 0.08}, Point{0.12, 0.2}, Point{0.24, 0.2},
                     Point{0.16, 0.3}, Point{0.06, 0.24}}) {
    pen.circle(seed, 0.035, filled(C::red));
  }
}

void drawThorns(ArtPen& pen) {
  constexpr Point CENTRE{0, 0.05};
  constexpr double RADIUS = 0.5;
  pen.circle(CENTRE, RADIUS, stroked(C::gold, 1.6));
  pen.circle(CENTRE, RADIUS, stroked(C::ink, 0.5).dashed(0.12, 0.1));
  // Sixteen thorns, each leaning 0.18 rad clockwise from its root on the crown.
  constexpr double LEAN_DEGREES = 0.18 * 180 / std::numbers::pi;
  for (int k = 0; k < 16; ++k) {
    const double degrees = 22.5 * k;
    pen.line(pointAround(CENTRE, RADIUS, degrees),
             pointAround(CENTRE, 0.66, degrees + LEAN_DEGREES), stroked(C::ink, 0.6));
  }
}

void drawAlmond(ArtPen& pen) {
  pen.path("M -0.55 0.55 Q -0.2 0.1 0.4 -0.5", stroked(C::gold, 1.3));
  // Each blossom: five petals standing round its centre, the first straight above it.
  for (Point blossom :
       {Point{-0.32, 0.28}, Point{0.02, -0.04}, Point{0.34, -0.44}, Point{0.16, 0.08}}) {
    for (int petal = 0; petal < 5; ++petal) {
      const double turn = 72.0 * petal;
      pen.ellipse(pointAround(blossom, 0.08, turn - 90), 0.05, 0.08, outlined(C::bg2, 0.35), turn);
    }
    pen.circle(blossom, 0.035, filled(C::gold));
  }
}

void drawTreeOfLife(ArtPen& pen) {
  for (Point root : {Point{-0.22, 0.6}, Point{0.22, 0.6}, Point{0, 0.62}}) {
    pen.line({0, 0.4}, root, stroked(C::gold, 0.9));
  }
  pen.line({0, 0.42}, {0, -0.05}, stroked(C::gold, 1.8));
  struct Foliage {
    Point centre;
    double radius;
  };
  for (Foliage crown :
       {Foliage{{0, -0.32}, 0.3}, Foliage{{-0.28, -0.18}, 0.24}, Foliage{{0.28, -0.18}, 0.24},
        Foliage{{-0.16, -0.4}, 0.2}, Foliage{{0.16, -0.4}, 0.2}, Foliage{{0, -0.08}, 0.24}}) {
    pen.circle(crown.centre, crown.radius, outlined(C::green, 0.45));
  }
  for (Point fruit : {Point{-0.2, -0.1}, Point{0.18, -0.22}, Point{0, -0.34}, Point{0.26, -0.06},
                      Point{-0.26, -0.3}, Point{0.08, -0.08}}) {
    pen.circle(fruit, 0.05, outlined(C::gold, 0.3));
  }
}

void drawBurningBush(ArtPen& pen) {
  // The flames rise behind the bush: each stands on (x, y + 0.3) with its tip at
  // (x, y - 0.24).
  for (Point flame : {Point{-0.3, -0.1}, Point{0, -0.3}, Point{0.3, -0.1}, Point{-0.16, -0.24},
                      Point{0.16, -0.24}}) {
    const double x = flame.x;
    const double y = flame.y;
    PathBuilder outline = pen.newPath();
    outline.moveTo({x, y + 0.3})
        .cubicTo({x + 0.12, y + 0.1}, {x + 0.08, y - 0.16}, {x, y - 0.24})
        .cubicTo({x - 0.08, y - 0.16}, {x - 0.12, y + 0.1}, {x, y + 0.3})
        .close();
    pen.path(std::move(outline), edged(C::gold, C::red, 0.4));
  }
  for (Point bush : {Point{-0.26, 0.22}, Point{0.26, 0.22}, Point{0, 0.12}, Point{-0.14, 0.3},
                     Point{0.14, 0.3}}) {
    pen.circle(bush, 0.2, outlined(C::green, 0.5));
  }
}

constexpr std::array PLANT_DRAWINGS{
    ArtDrawing{"vine", drawVine},
    ArtDrawing{"olive", drawOlive},
    ArtDrawing{"wheat", drawWheat},
    ArtDrawing{"fig", drawFig},
    ArtDrawing{"lily", drawLily},
    ArtDrawing{"mustard", drawMustard},
    ArtDrawing{"palm", drawPalm},
    ArtDrawing{"cedar", drawCedar},
    ArtDrawing{"pomegranate", drawPomegranate},
    ArtDrawing{"thorns", drawThorns},
    ArtDrawing{"almond", drawAlmond},
    ArtDrawing{"treeoflife", drawTreeOfLife},
    ArtDrawing{"burningbush", drawBurningBush},
};

}  // namespace

std::span<const ArtDrawing> plantDrawings() { return PLANT_DRAWINGS; }

}  // namespace velmora
