#pragma once
// Shapes shared by the plant, tabernacle, symbol and creation drawings: points on circles
// about a drawing's point, fans of straight rays, and paths written from a start point.
#include <string>
#include <string_view>

#include "app/faces/art/art_kit.h"

namespace velmora {

// The point `radius` from `centre` in the direction `degrees`, measured from the +x axis
// and turning clockwise on screen (y downwards). All in units of r.
Point pointAround(Point centre, double radius, double degrees);

// `count` straight rays about `centre`, each from radius `inner` to radius `outer`, the
// first at `firstDegrees` from the +x axis and each next one `stepDegrees` further round.
struct RayFan {
  Point centre{};
  double inner = 0, outer = 0;
  double firstDegrees = 0, stepDegrees = 0;
  int count = 0;
};

void drawRays(ArtPen& pen, const RayFan& fan, const Look& look);

// Unit path text that moves to `start` and continues with `relativeSteps`
// ("q 0.1 -0.12 0 -0.24 …"): one shape written once and drawn at several places.
std::string pathFrom(Point start, std::string_view relativeSteps);

}  // namespace velmora
