// The drawings of the animal pack, in the order of the pack's dials. Each draws its
// primitives bottom to top in units of r about the drawing's origin; paired parts are
// drawn as written on the left and mirrored to the right.
#include <array>
#include <cmath>
#include <numbers>

#include "app/faces/art/art_registry.h"

namespace velmora {
namespace {

using C = ArtColor;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The point at `radius` in the direction `degrees` from the +x axis (clockwise on screen).
Point polar(double radius, double degrees) {
  return {radius * std::cos(radians(degrees)), radius * std::sin(radians(degrees))};
}

void drawLamb(ArtPen& pen) {
  struct Puff {
    Point centre;
    double radius;
  };
  static constexpr Puff WOOL[] = {
      {{-0.5, -0.42}, 0.32}, {{0, -0.55}, 0.34},   {{0.5, -0.42}, 0.32}, {{-0.7, 0}, 0.34},
      {{0.7, 0}, 0.34},      {{-0.45, 0.42}, 0.34}, {{0.1, 0.55}, 0.36}, {{0.55, 0.42}, 0.32}};
  for (const Puff& puff : WOOL) pen.circle(puff.centre, puff.radius, outlined(C::face, 0.7));
  pen.ellipse({0, 0.06}, 0.42, 0.46, outlined(C::bg2));
  pen.pair([](ArtPen& side) { side.ellipse({-0.46, 0.06}, 0.16, 0.26, outlined(C::bg2, 0.8), 20); });
  pen.pair([](ArtPen& side) { side.circle({-0.14, -0.3}, 0.1, outlined(C::face, 0.6)); });
  pen.pair([](ArtPen& side) { side.circle({-0.15, 0}, 0.05, filled(C::ink)); });
  pen.path("M -0.09 0.2 Q 0 0.28 0.09 0.2", stroked(C::ink, 0.8));
}

void drawDove(ArtPen& pen) {
  pen.path("M -0.7 0.1 C -0.3 -0.2 0.4 -0.42 0.85 -0.1 C 0.95 0.24 0.55 0.42 0.1 0.36 "
           "C -0.25 0.32 -0.5 0.22 -0.7 0.1 Z",
           outlined(C::bg2));
  pen.path("M 0.32 -0.12 C 0.16 -0.52 -0.2 -0.78 -0.6 -0.8 Q -0.52 -0.64 -0.4 -0.6 "
           "Q -0.44 -0.44 -0.28 -0.4 Q -0.32 -0.24 -0.16 -0.18 Q -0.14 -0.02 0.02 0 "
           "C 0.14 0 0.26 -0.04 0.32 -0.12 Z",
           outlined(C::face, 0.8));
  pen.circle({0.62, -0.22}, 0.17, outlined(C::bg2));
  pen.polygon({{0.77, -0.27}, {0.95, -0.17}, {0.77, -0.15}}, outlined(C::gold, 0.5));
  pen.circle({0.66, -0.25}, 0.035, filled(C::ink));
  for (Point tip : {Point{-0.96, -0.06}, Point{-0.99, 0.1}, Point{-0.94, 0.26}}) {
    pen.line({-0.7, 0.1}, tip, stroked(C::ink, 0.8));
  }
  pen.path("M 0.95 -0.15 Q 1.08 -0.08 1.22 -0.08", stroked(C::green, 0.8));
  pen.ellipse({1.18, -0.02}, 0.08, 0.035, outlined(C::green, 0.4), -30);
  pen.ellipse({1.28, -0.12}, 0.075, 0.035, outlined(C::green, 0.4), -30);
}

void drawLion(ArtPen& pen) {
  PathBuilder mane = pen.newPath();
  for (int k = 0; k < 12; ++k) {
    const double v = 30.0 * k;
    mane.moveTo(polar(0.62, v)).quadTo(polar(0.95, v + 7.5), polar(0.62, v + 15)).close();
  }
  pen.path(std::move(mane), outlined(C::gold, 0.7));
  pen.circle({0, 0}, 0.6, outlined(C::face));
  pen.pair([](ArtPen& side) { side.circle({-0.42, -0.45}, 0.13, outlined(C::gold, 0.7)); });
  pen.pair([](ArtPen& side) { side.circle({-0.22, -0.1}, 0.06, filled(C::ink)); });
  pen.polygon({{-0.1, 0.12}, {0.1, 0.12}, {0, 0.24}}, filled(C::ink));
  pen.path("M 0 0.24 Q -0.16 0.4 -0.28 0.3 M 0 0.24 Q 0.16 0.4 0.28 0.3", stroked(C::ink, 0.8));
  pen.pair([](ArtPen& side) {
    side.line({-0.2, 0.2}, {-0.55, 0.14}, stroked(C::ink, 0.5));
    side.line({-0.2, 0.26}, {-0.55, 0.3}, stroked(C::ink, 0.5));
  });
}

void drawFish(ArtPen& pen) {
  pen.path("M -0.55 0 C -0.2 -0.46 0.88 -0.46 0.88 0 C 0.88 0.46 -0.2 0.46 -0.55 0 Z",
           outlined(C::face));
  pen.path("M -0.52 0 Q -0.68 -0.2 -0.9 -0.32 Q -0.8 -0.12 -0.74 0 Q -0.8 0.12 -0.9 0.32 "
           "Q -0.68 0.2 -0.52 0 Z",
           outlined(C::gold, 0.8));
  pen.path("M -0.12 -0.3 Q 0.02 -0.56 0.36 -0.54 Q 0.3 -0.44 0.32 -0.33 Z", outlined(C::gold, 0.8));
  pen.path("M 0.5 -0.26 Q 0.38 0 0.5 0.26", stroked(C::ink, 0.8));
  for (double x : {-0.14, 0.06, 0.26}) {
    PathBuilder scale = pen.newPath();
    scale.moveTo({x, -0.12}).quadTo({x + 0.1, 0}, {x, 0.12});
    pen.path(std::move(scale), stroked(C::ink, 0.6));
  }
  pen.circle({0.66, -0.08}, 0.06, outlined(C::bg2, 0.5));
  pen.circle({0.67, -0.08}, 0.03, filled(C::ink));
}

void drawEagle(ArtPen& pen) {
  pen.path("M -0.46 -0.02 C -0.62 0.25 -0.6 0.55 -0.46 0.74 L 0.46 0.74 "
           "C 0.58 0.5 0.52 0.22 0.32 0.04 Z",
           outlined(C::gold));
  for (double x : {-0.28, 0.0, 0.28}) {
    PathBuilder feather = pen.newPath();
    feather.moveTo({x - 0.14, 0.36}).quadTo({x, 0.52}, {x + 0.14, 0.36});
    pen.path(std::move(feather), stroked(C::ink, 0.7));
  }
  pen.path("M -0.46 0.06 C -0.6 -0.3 -0.44 -0.62 -0.06 -0.66 C 0.18 -0.68 0.38 -0.62 0.5 -0.5 "
           "L 0.46 -0.18 C 0.42 -0.04 0.36 0.04 0.3 0.1 Q -0.05 0.2 -0.46 0.06 Z",
           outlined(C::bg2));
  for (double x : {-0.4, -0.28, -0.16}) {
    pen.line({x, 0.06}, {x + 0.06, 0.18}, stroked(C::ink, 0.7));
  }
  pen.path("M 0.02 -0.44 Q 0.2 -0.52 0.42 -0.38", stroked(C::ink, 1.1));
  pen.circle({0.22, -0.37}, 0.05, filled(C::ink));
  pen.path("M 0.36 -0.5 C 0.6 -0.58 0.84 -0.5 0.86 -0.26 C 0.87 -0.12 0.82 -0.04 0.74 -0.02 "
           "C 0.76 -0.1 0.74 -0.16 0.68 -0.18 C 0.6 -0.14 0.48 -0.12 0.38 -0.16 "
           "C 0.34 -0.26 0.34 -0.4 0.36 -0.5 Z",
           outlined(C::gold, 0.8));
  pen.path("M 0.4 -0.3 Q 0.56 -0.26 0.72 -0.3", stroked(C::ink, 0.6));
}

void drawDeer(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    const Look antler = stroked(C::ink, 0.9);
    side.path("M -0.14 -0.46 Q -0.3 -0.58 -0.42 -0.82", antler);
    side.path("M -0.26 -0.58 Q -0.18 -0.68 -0.16 -0.8", antler);
    side.path("M -0.36 -0.7 Q -0.5 -0.7 -0.62 -0.78", antler);
  });
  pen.pair([](ArtPen& side) { side.ellipse({-0.4, -0.3}, 0.09, 0.2, outlined(C::face), -25); });
  pen.path("M -0.3 -0.46 C -0.1 -0.56 0.1 -0.56 0.3 -0.46 C 0.4 -0.2 0.26 0.16 0.15 0.44 "
           "Q 0 0.56 -0.15 0.44 C -0.26 0.16 -0.4 -0.2 -0.3 -0.46 Z",
           outlined(C::face));
  pen.pair([](ArtPen& side) { side.circle({-0.15, -0.16}, 0.05, filled(C::ink)); });
  pen.ellipse({0, 0.4}, 0.1, 0.07, filled(C::ink));
}

void drawOx(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.path("M -0.26 -0.42 Q -0.74 -0.62 -0.78 -0.12", stroked(C::gold, 1.3));
  });
  pen.pair([](ArtPen& side) { side.ellipse({-0.48, -0.2}, 0.18, 0.08, outlined(C::face), -20); });
  pen.path("M -0.34 -0.48 Q 0 -0.56 0.34 -0.48 L 0.33 0.32 Q 0.33 0.58 0.12 0.6 L -0.12 0.6 "
           "Q -0.33 0.58 -0.33 0.32 Z",
           outlined(C::face));
  pen.ellipse({0, 0.38}, 0.3, 0.18, outlined(C::bg2));
  pen.pair([](ArtPen& side) { side.ellipse({-0.12, 0.38}, 0.05, 0.035, filled(C::ink)); });
  pen.pair([](ArtPen& side) { side.circle({-0.18, -0.12}, 0.055, filled(C::ink)); });
}

void drawDonkey(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.ellipse({-0.22, -0.6}, 0.12, 0.32, outlined(C::face), -12);
    side.ellipse({-0.22, -0.58}, 0.06, 0.22, filled(C::inkDim), -12);
  });
  pen.path("M -0.28 -0.36 Q 0 -0.48 0.28 -0.36 C 0.34 -0.1 0.3 0.14 0.3 0.3 "
           "L -0.3 0.3 C -0.3 0.14 -0.34 -0.1 -0.28 -0.36 Z",
           outlined(C::face));
  pen.ellipse({0, 0.4}, 0.3, 0.22, outlined(C::bg2));
  pen.pair([](ArtPen& side) { side.ellipse({-0.12, 0.42}, 0.035, 0.055, filled(C::ink)); });
  pen.pair([](ArtPen& side) { side.circle({-0.16, -0.1}, 0.05, filled(C::ink)); });
}

void drawRooster(ArtPen& pen) {
  pen.path("M -0.22 0.06 C -0.3 -0.5 -0.72 -0.7 -0.84 -0.2", stroked(C::ink, 1.3));
  pen.path("M -0.2 0.14 C -0.34 -0.32 -0.68 -0.42 -0.76 0.04", stroked(C::gold, 1.3));
  pen.path("M -0.18 0.22 C -0.34 -0.1 -0.6 -0.12 -0.66 0.24", stroked(C::ink, 1.3));
  pen.path("M 0.26 -0.08 C 0.52 0.1 0.5 0.58 0.04 0.62 C -0.32 0.64 -0.4 0.3 -0.26 0.08 "
           "C -0.14 -0.06 0.08 -0.12 0.26 -0.08 Z",
           outlined(C::face));
  pen.path("M -0.24 0.22 C 0 0.12 0.24 0.2 0.26 0.36 C 0.1 0.5 -0.16 0.48 -0.24 0.22 Z",
           outlined(C::bg2, 0.8));
  pen.circle({0.34, -0.22}, 0.24, outlined(C::face));
  for (Point crest : {Point{0.2, -0.48}, Point{0.33, -0.52}, Point{0.46, -0.46}}) {
    pen.circle(crest, 0.08, outlined(C::red, 0.6));
  }
  pen.polygon({{0.56, -0.28}, {0.72, -0.2}, {0.56, -0.14}}, outlined(C::gold, 0.5));
  pen.ellipse({0.5, 0.02}, 0.05, 0.09, outlined(C::red, 0.5));
  pen.circle({0.42, -0.26}, 0.04, filled(C::ink));
}

void drawCamel(ArtPen& pen) {
  pen.path("M -0.72 0.02 C -0.7 -0.2 -0.55 -0.46 -0.38 -0.46 C -0.24 -0.46 -0.2 -0.24 -0.1 -0.24 "
           "C 0 -0.24 0 -0.46 0.14 -0.46 C 0.3 -0.46 0.36 -0.2 0.42 -0.1 "
           "C 0.46 -0.2 0.48 -0.44 0.56 -0.54 C 0.62 -0.6 0.74 -0.58 0.86 -0.5 "
           "C 0.9 -0.46 0.88 -0.4 0.82 -0.4 L 0.68 -0.38 C 0.62 -0.2 0.6 0.06 0.5 0.2 "
           "C 0.2 0.28 -0.3 0.28 -0.58 0.2 C -0.66 0.16 -0.72 0.1 -0.72 0.02 Z",
           outlined(C::face));
  for (double x : {-0.5, -0.34, 0.24, 0.4}) {
    pen.line({x, 0.24}, {x, 0.68}, stroked(C::ink, 1.4));
  }
  pen.circle({0.7, -0.5}, 0.03, filled(C::ink));
  pen.polygon({{0.58, -0.56}, {0.6, -0.66}, {0.65, -0.57}}, outlined(C::face, 0.5));
}

void drawSerpent(ArtPen& pen) {
  pen.path("M -0.72 0.5 C -0.2 0.66 0.36 0.42 0.1 0.1 C -0.12 -0.16 -0.16 -0.46 0.28 -0.52",
           strokedInR(C::gold, 0.2));
  for (Point dot : {Point{-0.5, 0.54}, Point{-0.1, 0.5}, Point{0.06, 0.04}, Point{0.02, -0.36}}) {
    pen.circle(dot, 0.035, filled(C::ink).faded(0.5));
  }
  pen.ellipse({0.38, -0.55}, 0.16, 0.1, outlined(C::gold, 0.8), -20);
  pen.circle({0.42, -0.59}, 0.03, filled(C::ink));
  pen.path("M 0.53 -0.61 L 0.66 -0.66 L 0.73 -0.73 M 0.66 -0.66 L 0.75 -0.63", stroked(C::red, 0.6));
}

void drawWhale(ArtPen& pen) {
  pen.path("M -0.86 0 C -0.86 -0.34 -0.52 -0.46 -0.1 -0.4 C 0.3 -0.34 0.56 -0.14 0.74 -0.06 "
           "C 0.8 -0.18 0.86 -0.26 0.96 -0.3 C 0.94 -0.16 0.88 -0.04 0.82 0.02 "
           "C 0.88 0.08 0.94 0.16 0.96 0.28 C 0.86 0.24 0.78 0.16 0.72 0.08 "
           "C 0.5 0.26 -0.2 0.36 -0.6 0.28 C -0.8 0.22 -0.86 0.12 -0.86 0 Z",
           outlined(C::face));
  pen.path("M -0.76 0.16 Q -0.3 0.3 0.2 0.2", stroked(C::ink, 0.6));
  pen.path("M -0.66 0.23 Q -0.3 0.34 0.06 0.27", stroked(C::ink, 0.6));
  pen.path("M -0.32 0.14 C -0.3 0.3 -0.2 0.42 -0.04 0.46 C -0.08 0.32 -0.14 0.2 -0.32 0.14 Z",
           outlined(C::bg2, 0.8));
  pen.path("M -0.5 -0.42 Q -0.52 -0.62 -0.7 -0.7 M -0.5 -0.42 Q -0.48 -0.62 -0.3 -0.7",
           stroked(C::gold, 0.9));
  pen.circle({-0.62, -0.06}, 0.04, filled(C::ink));
  pen.path("M -0.86 0.04 Q -0.66 0.12 -0.46 0.06", stroked(C::ink, 0.8));
}

void drawRam(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.path("M -0.2 -0.42 C -0.55 -0.72 -0.9 -0.34 -0.68 -0.06 C -0.52 0.12 -0.34 -0.02 "
              "-0.42 -0.16",
              stroked(C::gold, 1.4));
  });
  pen.pair([](ArtPen& side) { side.ellipse({-0.34, -0.12}, 0.12, 0.06, outlined(C::face), -15); });
  pen.path("M -0.26 -0.46 Q 0 -0.56 0.26 -0.46 C 0.32 -0.1 0.22 0.34 0.12 0.5 "
           "Q 0 0.58 -0.12 0.5 C -0.22 0.34 -0.32 -0.1 -0.26 -0.46 Z",
           outlined(C::face));
  pen.path("M -0.16 -0.44 Q -0.08 -0.32 0 -0.44 Q 0.08 -0.32 0.16 -0.44", stroked(C::ink, 0.8));
  pen.pair([](ArtPen& side) { side.circle({-0.14, -0.14}, 0.045, filled(C::ink)); });
  pen.path("M -0.07 0.38 L 0.07 0.38 L 0 0.45 Z", filled(C::ink));
}

void drawHorse(ArtPen& pen) {
  for (double x : {-0.3, -0.16, 0.36, 0.5}) {
    pen.line({x, 0.2}, {x, 0.7}, stroked(C::ink, 1.5));
  }
  pen.path("M -0.42 0.12 C -0.42 -0.02 -0.34 -0.16 -0.32 -0.26 C -0.34 -0.3 -0.42 -0.27 -0.5 -0.25 "
           "C -0.58 -0.24 -0.62 -0.3 -0.58 -0.33 C -0.5 -0.44 -0.42 -0.6 -0.3 -0.7 "
           "C -0.1 -0.6 0.02 -0.3 0.08 -0.12 C 0.25 -0.1 0.45 -0.12 0.56 -0.04 "
           "C 0.64 0.04 0.62 0.2 0.56 0.28 C 0.3 0.32 -0.1 0.3 -0.3 0.28 "
           "C -0.38 0.26 -0.42 0.2 -0.42 0.12 Z",
           outlined(C::face));
  pen.polygon({{-0.34, -0.66}, {-0.33, -0.82}, {-0.25, -0.69}}, outlined(C::face, 0.7));
  pen.path("M -0.3 -0.7 C -0.08 -0.62 0.04 -0.32 0.1 -0.12 L 0.2 -0.14 "
           "C 0.12 -0.38 0 -0.64 -0.22 -0.76 Z",
           outlined(C::gold, 0.6));
  pen.path("M 0.56 -0.02 C 0.78 0 0.8 0.3 0.74 0.5 C 0.66 0.32 0.62 0.18 0.58 0.1 Z",
           outlined(C::gold, 0.6));
  pen.circle({-0.38, -0.5}, 0.035, filled(C::ink));
  pen.circle({-0.54, -0.31}, 0.02, filled(C::ink));
}

void drawGoat(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.path("M -0.14 -0.42 Q -0.34 -0.78 -0.66 -0.5", stroked(C::gold, 1.2));
  });
  pen.pair([](ArtPen& side) { side.ellipse({-0.4, -0.22}, 0.18, 0.08, outlined(C::face), 15); });
  pen.path("M -0.26 -0.44 Q 0 -0.54 0.26 -0.44 C 0.32 -0.1 0.22 0.3 0.12 0.46 "
           "Q 0 0.54 -0.12 0.46 C -0.22 0.3 -0.32 -0.1 -0.26 -0.44 Z",
           outlined(C::face));
  pen.polygon({{-0.1, 0.46}, {0.1, 0.46}, {0, 0.78}}, outlined(C::face));
  pen.pair([](ArtPen& side) { side.ellipse({-0.14, -0.14}, 0.06, 0.035, filled(C::ink)); });
  pen.path("M -0.06 0.32 L 0.06 0.32 L 0 0.38 Z", filled(C::ink));
}

void drawOwl(ArtPen& pen) {
  pen.path("M 0 -0.72 C 0.42 -0.72 0.58 -0.2 0.54 0.2 C 0.5 0.58 0.24 0.72 0 0.72 "
           "C -0.24 0.72 -0.5 0.58 -0.54 0.2 C -0.58 -0.2 -0.42 -0.72 0 -0.72 Z",
           outlined(C::face));
  pen.pair([](ArtPen& side) {
    side.path("M -0.44 -0.5 L -0.5 -0.86 L -0.2 -0.66", outlined(C::face));
  });
  pen.pair([](ArtPen& side) {
    side.circle({-0.22, -0.3}, 0.22, outlined(C::bg2));
    side.circle({-0.22, -0.3}, 0.1, filled(C::ink));
    side.circle({-0.19, -0.33}, 0.03, filled(C::bg2));
  });
  pen.polygon({{-0.06, -0.16}, {0.06, -0.16}, {0, 0.0}}, outlined(C::gold, 0.6));
  for (Point at : {Point{0, 0.28}, Point{-0.15, 0.44}, Point{0.15, 0.44}}) {
    PathBuilder chevron = pen.newPath();
    chevron.moveTo({at.x - 0.09, at.y}).quadTo({at.x, at.y + 0.14}, {at.x + 0.09, at.y});
    pen.path(std::move(chevron), stroked(C::ink, 0.6));
  }
  pen.pair([](ArtPen& side) {
    side.line({-0.2, 0.7}, {-0.22, 0.84}, stroked(C::gold, 1));
    side.line({-0.12, 0.7}, {-0.1, 0.84}, stroked(C::gold, 1));
  });
}

void drawRaven(ArtPen& pen) {
  // Black in every theme; the thin ink edge shows the silhouette on a dark face.
  const Look RAVEN = outlined(C::dark, 0.4);
  pen.path("M -0.46 0.2 C -0.34 -0.12 0.04 -0.22 0.34 -0.1 C 0.52 0.06 0.42 0.34 0.06 0.42 "
           "C -0.16 0.46 -0.36 0.36 -0.46 0.2 Z",
           RAVEN);
  pen.polygon({{-0.38, 0.14}, {-0.7, 0.16}, {-0.9, 0.34}, {-0.72, 0.46}, {-0.36, 0.34}}, RAVEN);
  pen.circle({0.4, -0.2}, 0.18, RAVEN);
  pen.polygon({{0.5, -0.3}, {0.86, -0.18}, {0.52, -0.08}}, outlined(C::gold, 0.5));
  pen.circle({0.44, -0.24}, 0.05, filled(C::bg2));
  pen.circle({0.45, -0.24}, 0.025, filled(C::ink));
  for (double x : {-0.02, 0.14}) {
    PathBuilder leg = pen.newPath();
    leg.moveTo({x, 0.4}).lineTo({x - 0.02, 0.64}).lineTo({x - 0.1, 0.7});
    leg.moveTo({x - 0.02, 0.64}).lineTo({x + 0.08, 0.68});
    pen.path(std::move(leg), stroked(C::gold, 0.9));
  }
}

void drawButterfly(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.path("M -0.04 -0.1 C -0.3 -0.6 -0.86 -0.72 -0.82 -0.34 C -0.8 -0.1 -0.5 0.04 -0.04 0.02 Z",
              outlined(C::gold, 0.7));
  });
  pen.pair([](ArtPen& side) {
    side.path("M -0.04 0 C -0.46 0 -0.72 0.2 -0.62 0.46 C -0.52 0.66 -0.2 0.56 -0.04 0.16 Z",
              outlined(C::face, 0.7));
  });
  pen.pair([](ArtPen& side) { side.circle({-0.5, -0.36}, 0.1, outlined(C::bg2, 0.5)); });
  pen.pair([](ArtPen& side) { side.circle({-0.38, 0.3}, 0.07, outlined(C::gold, 0.5)); });
  pen.ellipse({0, 0.02}, 0.06, 0.32, filled(C::ink));
  pen.pair([](ArtPen& side) {
    side.path("M -0.02 -0.28 Q -0.08 -0.52 -0.24 -0.62", stroked(C::ink, 0.6));
    side.circle({-0.24, -0.62}, 0.035, filled(C::ink));
  });
}

void drawElephant(ArtPen& pen) {
  for (double x : {-0.24, -0.08, 0.34, 0.5}) {
    pen.line({x, 0.2}, {x, 0.62}, stroked(C::ink, 2.4));
  }
  pen.path("M 0.62 0.22 C 0.7 -0.1 0.5 -0.48 0.06 -0.5 C -0.3 -0.52 -0.56 -0.36 -0.6 -0.1 "
           "C -0.64 0.1 -0.72 0.3 -0.66 0.46 C -0.62 0.54 -0.52 0.54 -0.5 0.46 "
           "C -0.54 0.4 -0.54 0.3 -0.52 0.22 C -0.48 0.1 -0.44 0.06 -0.36 0.1 "
           "C -0.1 0.28 0.3 0.28 0.62 0.22 Z",
           outlined(C::face));
  pen.ellipse({-0.1, -0.1}, 0.24, 0.3, outlined(C::face));
  pen.path("M -0.44 0.08 Q -0.5 0.26 -0.74 0.2 Q -0.54 0.16 -0.46 0 Z", outlined(C::gold, 0.6));
  pen.circle({-0.42, -0.22}, 0.035, filled(C::ink));
  pen.line({0.64, 0.0}, {0.76, 0.22}, stroked(C::ink, 0.8));
}

void drawRabbit(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.ellipse({-0.13, -0.56}, 0.1, 0.3, outlined(C::face), -8);
    side.ellipse({-0.13, -0.54}, 0.05, 0.22, filled(C::red).faded(0.5), -8);
  });
  pen.ellipse({0, 0.38}, 0.4, 0.32, outlined(C::face));
  pen.circle({0, -0.05}, 0.3, outlined(C::face));
  pen.pair([](ArtPen& side) { side.ellipse({-0.2, 0.68}, 0.14, 0.07, outlined(C::face)); });
  pen.pair([](ArtPen& side) { side.circle({-0.12, -0.1}, 0.04, filled(C::ink)); });
  pen.polygon({{-0.05, 0.04}, {0.05, 0.04}, {0, 0.1}}, filled(C::red));
  pen.path("M 0 0.1 L 0 0.15 M -0.07 0.18 Q 0 0.2 0 0.15 Q 0 0.2 0.07 0.18", stroked(C::ink, 0.6));
  pen.pair([](ArtPen& side) { side.line({-0.1, 0.08}, {-0.42, 0.04}, stroked(C::ink, 0.35)); });
}

void drawPeacock(ArtPen& pen) {
  std::array<Point, 9> tips{};
  for (int k = 0; k < 9; ++k) {
    const double b = -0.85 + 1.7 * k / 8;
    tips[k] = {0.82 * std::sin(b), 0.12 - 0.82 * std::cos(b)};
    pen.line({0, 0.12}, tips[k], stroked(k % 2 == 0 ? C::gold : C::green, 0.8));
  }
  for (const Point& tip : tips) {
    pen.circle(tip, 0.09, outlined(C::gold, 0.4));
    pen.circle(tip, 0.045, filled(C::green));
  }
  pen.ellipse({0, 0.4}, 0.16, 0.24, outlined(C::face));
  pen.path("M 0 0.3 Q 0.04 0.12 0.02 0", stroked(C::ink, 1.2));
  pen.circle({0.02, -0.06}, 0.09, outlined(C::face));
  for (double x : {-0.04, 0.02, 0.08}) pen.line({x, -0.14}, {x, -0.24}, stroked(C::ink, 0.4));
  pen.circle({0, -0.08}, 0.025, filled(C::ink));
  pen.polygon({{0.1, -0.05}, {0.18, -0.03}, {0.1, -0.01}}, outlined(C::gold, 0.35));
}

void drawArk(ArtPen& pen) {
  pen.path("M -0.66 -0.08 Q 0 -0.74 0.66 -0.08", strokedInR(C::gold, 0.06));
  pen.path("M -0.58 -0.08 Q 0 -0.64 0.58 -0.08", strokedInR(C::red, 0.06));
  pen.path("M -0.5 -0.08 Q 0 -0.54 0.5 -0.08", strokedInR(C::green, 0.06));
  pen.path("M -0.85 0.05 Q -0.8 0.34 -0.5 0.44 Q 0 0.62 0.5 0.44 Q 0.8 0.34 0.85 0.05 "
           "Q 0.45 0.16 0 0.16 Q -0.45 0.16 -0.85 0.05 Z",
           outlined(C::face));
  pen.path("M -0.62 0.26 Q 0 0.48 0.62 0.26", stroked(C::ink, 0.5));
  pen.path("M -0.42 0.38 Q 0 0.52 0.42 0.38", stroked(C::ink, 0.5));
  pen.rect({-0.4, -0.1}, 0.8, 0.2, outlined(C::bg2, 0.8));
  pen.polygon({{-0.48, -0.1}, {0, -0.34}, {0.48, -0.1}}, outlined(C::gold, 0.7));
  pen.path("M -0.09 0.1 L -0.09 -0.02 Q 0 -0.08 0.09 -0.02 L 0.09 0.1 Z", outlined(C::face, 0.5));
  for (double x : {-0.26, 0.26}) {
    pen.rect({x - 0.06, -0.04}, 0.12, 0.12, outlined(C::face, 0.45));
    pen.line({x, -0.04}, {x, 0.08}, stroked(C::ink, 0.35));
    pen.line({x - 0.06, 0.02}, {x + 0.06, 0.02}, stroked(C::ink, 0.35));
  }
}

void drawPig(ArtPen& pen) {
  pen.pair([](ArtPen& side) {
    side.polygon({{-0.5, -0.06}, {-0.66, -0.42}, {-0.22, -0.36}}, outlined(C::face));
  });
  pen.ellipse({0, 0.06}, 0.52, 0.46, outlined(C::face));
  pen.pair([](ArtPen& side) { side.circle({-0.3, 0.16}, 0.1, filled(C::red).faded(0.35)); });
  pen.pair([](ArtPen& side) { side.circle({-0.18, -0.1}, 0.05, filled(C::ink)); });
  pen.ellipse({0, 0.2}, 0.2, 0.14, outlined(C::bg2));
  pen.pair([](ArtPen& side) { side.ellipse({-0.07, 0.2}, 0.035, 0.055, filled(C::ink)); });
}

constexpr std::array ANIMAL_DRAWINGS{
    ArtDrawing{"lamb", drawLamb},         ArtDrawing{"dove", drawDove},
    ArtDrawing{"lion", drawLion},         ArtDrawing{"fish", drawFish},
    ArtDrawing{"eagle", drawEagle},       ArtDrawing{"deer", drawDeer},
    ArtDrawing{"ox", drawOx},             ArtDrawing{"donkey", drawDonkey},
    ArtDrawing{"rooster", drawRooster},   ArtDrawing{"camel", drawCamel},
    ArtDrawing{"serpent", drawSerpent},   ArtDrawing{"whale", drawWhale},
    ArtDrawing{"ram", drawRam},           ArtDrawing{"horse", drawHorse},
    ArtDrawing{"goat", drawGoat},         ArtDrawing{"owl", drawOwl},
    ArtDrawing{"raven", drawRaven},       ArtDrawing{"butterfly", drawButterfly},
    ArtDrawing{"elephant", drawElephant}, ArtDrawing{"rabbit", drawRabbit},
    ArtDrawing{"peacock", drawPeacock},   ArtDrawing{"ark", drawArk},
    ArtDrawing{"pig", drawPig},
};

}  // namespace

std::span<const ArtDrawing> animalDrawings() { return ANIMAL_DRAWINGS; }

}  // namespace velmora
