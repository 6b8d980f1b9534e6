// The drawings of the creation pack: the seven days, from the first light to the day of
// rest. Each function draws one day, bottom to top, in units of r.
#include <array>

#include "app/faces/art/art_registry.h"
#include "app/faces/art/art_shapes.h"

namespace velmora {
namespace {

// Half a wave line's length: waves that start here are centred under the drawing.
constexpr double WAVE_HALF = 0.45;

using C = ArtColor;

void drawFirstDay(ArtPen& pen) {
  pen.line({-0.7, 0.1}, {0.7, 0.1}, stroked(C::ink, 0.5).faded(0.4));
  pen.rect({-0.7, 0.1}, 1.4, 0.5, filled(C::dark).faded(0.14));
  constexpr Point SUN{0, -0.12};
  drawRays(pen, {.centre = SUN, .inner = 0.26, .outer = 0.56, .stepDegrees = 30, .count = 12},
           stroked(C::gold, 0.7));
  pen.circle(SUN, 0.22, outlined(C::gold, 0.5));
}

void drawSecondDay(ArtPen& pen) {
  // The waters above the firmament, the firmament, the waters under it.
  waveLine(pen, {-WAVE_HALF, -0.4}, stroked(C::gold, 0.6));
  waveLine(pen, {-WAVE_HALF, -0.5}, stroked(C::gold, 0.6));
  pen.path("M -0.6 0.1 Q 0 -0.4 0.6 0.1", stroked(C::gold, 1.2));
  waveLine(pen, {-WAVE_HALF, 0.3}, stroked(C::green, 0.6));
  waveLine(pen, {-WAVE_HALF, 0.42}, stroked(C::green, 0.6));
}

void drawThirdDay(ArtPen& pen) {
  constexpr double CALM_SEA = 0.06;
  waveLine(pen, {-WAVE_HALF, 0.34}, stroked(C::green, 0.5), CALM_SEA);
  waveLine(pen, {-WAVE_HALF, 0.46}, stroked(C::green, 0.5), CALM_SEA);
  pen.path("M -0.55 0.34 Q 0 0 0.55 0.34 Z", outlined(C::gold, 0.5).faded(0.85));
  pen.line({0, 0.2}, {0, -0.18}, stroked(C::gold, 0.9));
  pen.circle({0, -0.3}, 0.18, outlined(C::green, 0.4));
  pen.pair([](ArtPen& side) { side.circle({-0.16, -0.16}, 0.14, outlined(C::green, 0.4)); });
}

// A small five-point star standing on (x, y): its top point 0.06 above, its feet 0.1 below.
void drawStar(ArtPen& pen, Point at) {
  const double x = at.x;
  const double y = at.y;
  pen.polygon({{x, y - 0.06},
               {x + 0.02, y},
               {x + 0.08, y},
               {x + 0.03, y + 0.04},
               {x + 0.05, y + 0.1},
               {x, y + 0.06},
               {x - 0.05, y + 0.1},
               {x - 0.03, y + 0.04},
               {x - 0.08, y},
               {x - 0.02, y}},
              filled(C::gold));
}

void drawFourthDay(ArtPen& pen) {
  constexpr Point SUN{-0.28, -0.15};
  drawRays(pen, {.centre = SUN, .inner = 0.2, .outer = 0.32, .stepDegrees = 45, .count = 8},
           stroked(C::gold, 0.6));
  pen.circle(SUN, 0.18, outlined(C::gold, 0.4));
  // The moon: the left half of the circle of radius 0.24 about (0.4, -0.18) from the upper
  // horn to the lower, and back up along a flatter arc that leaves a crescent.
  PathBuilder moon = pen.newPath();
  moon.moveTo({0.4, -0.42})
      .arcTo(0.24, 0.24, 0, ArcSize::small, ArcSweep::counterClockwise, {0.4, 0.06})
      .arcTo(0.3, 0.3, 0, ArcSize::small, ArcSweep::clockwise, {0.4, -0.42})
      .close();
  pen.path(std::move(moon), outlined(C::gold, 0.4));
  for (Point star : {Point{0.05, 0.34}, Point{0.3, 0.42}, Point{-0.4, 0.3}}) drawStar(pen, star);
}

void drawFifthDay(ArtPen& pen) {
  for (Point bird : {Point{-0.5, -0.3}, Point{0.05, -0.34}}) {
    pen.path(pathFrom(bird, "q 0.12 -0.12 0.24 0 q 0.12 -0.12 0.24 0"), stroked(C::ink, 0.7));
  }
  for (double y : {0.12, 0.24, 0.36}) {
    pen.path(pathFrom({-0.55, y}, "q 0.18 -0.07 0.36 0 q 0.18 0.07 0.36 0 q 0.18 -0.07 0.34 0"),
             stroked(C::gold, 0.5).faded(0.6));
  }
  pen.path("M -0.4 0.18 Q 0 -0.05 0.35 0.18 Q 0 0.42 -0.4 0.18 Z", outlined(C::face, 0.5));
  pen.line({0.3, 0.18}, {0.5, 0.04}, stroked(C::ink, 0.5));
  pen.line({0.3, 0.18}, {0.5, 0.32}, stroked(C::ink, 0.5));
  pen.circle({-0.28, 0.14}, 0.035, filled(C::ink));
}

void drawSixthDay(ArtPen& pen) {
  // Man, a stick figure on the left.
  pen.circle({-0.3, -0.36}, 0.13, outlined(C::face, 0.6));
  const Look limb = stroked(C::ink, 0.8);
  pen.path("M -0.3 -0.22 L -0.3 0.2", limb);
  pen.line({-0.3, -0.1}, {-0.46, 0.04}, limb);
  pen.line({-0.3, -0.1}, {-0.14, 0.04}, limb);
  pen.line({-0.3, 0.2}, {-0.44, 0.44}, limb);
  pen.line({-0.3, 0.2}, {-0.16, 0.44}, limb);
  // A beast on the right.
  pen.path(
      "M 0.05 0.1 Q 0.05 -0.12 0.2 -0.12 L 0.5 -0.12 Q 0.6 -0.12 0.6 0.02 L 0.6 0.12 "
      "Q 0.3 0.18 0.05 0.12 Z",
      outlined(C::gold, 0.5));
  pen.line({0.18, -0.12}, {0.14, -0.24}, stroked(C::ink, 0.5));
  for (double x : {0.12, 0.3, 0.5}) pen.line({x, 0.12}, {x, 0.4}, stroked(C::ink, 0.9));
}

void drawSeventhDay(ArtPen& pen) {
  constexpr Point SUN{0, 0.12};
  drawRays(pen,
           {.centre = SUN,
            .inner = 0.24,
            .outer = 0.4,
            .firstDegrees = 180,
            .stepDegrees = 30,
            .count = 7},
           stroked(C::gold, 0.55));
  pen.path("M -0.26 0.12 A 0.26 0.26 0 0 1 0.26 0.12 Z", outlined(C::gold, 0.4));
  pen.line({-0.7, 0.12}, {0.7, 0.12}, stroked(C::ink, 0.5).faded(0.5));
  pen.path(
      "M -0.7 0.12 Q -0.4 0 -0.1 0.12 Q 0.2 0.24 0.45 0.1 Q 0.6 0.04 0.7 0.12 L 0.7 0.5 "
      "L -0.7 0.5 Z",
      outlined(C::green, 0.4).faded(0.8));
  pen.path(pathFrom({0.4, -0.4},
                    "l 0.03 0.08 l 0.08 0 l -0.06 0.06 l 0.02 0.08 l -0.07 -0.05 l -0.07 0.05 "
                    "l 0.02 -0.08 l -0.06 -0.06 l 0.08 0 Z"),
           filled(C::gold));
}

constexpr std::array CREATION_DRAWINGS{
    ArtDrawing{"day1light", drawFirstDay},     ArtDrawing{"day2firmament", drawSecondDay},
    ArtDrawing{"day3land", drawThirdDay},      ArtDrawing{"day4lights", drawFourthDay},
    ArtDrawing{"day5fishbirds", drawFifthDay}, ArtDrawing{"day6beasts", drawSixthDay},
    ArtDrawing{"day7rest", drawSeventhDay},
};

}  // namespace

std::span<const ArtDrawing> creationDrawings() { return CREATION_DRAWINGS; }

}  // namespace velmora
