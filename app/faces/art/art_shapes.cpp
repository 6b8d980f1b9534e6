/*
 * Works out points and rays from angles in degrees, and writes path text that begins at a chosen
 * point.
 */
#include "app/faces/art/art_shapes.h"

#include <cmath>
#include <numbers>

#include "app/core/number_format.h"

namespace velmora {

Point pointAround(Point centre, double radius, double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

void drawRays(ArtPen& pen, const RayFan& fan, const Look& look) {
  for (int k = 0; k < fan.count; ++k) {
    // Four rays from 0 in steps of 90 lie at 0, 90, 180 and 270; a count of 0 draws nothing.
    const double degrees = fan.firstDegrees + fan.stepDegrees * k;
    pen.line(pointAround(fan.centre, fan.inner, degrees),
             pointAround(fan.centre, fan.outer, degrees), look);
  }
}

std::string pathFrom(Point start, std::string_view relativeSteps) {
  std::string text = "M ";
  appendNumber(text, start.x);
  text += ' ';
  appendNumber(text, start.y);
  text += ' ';
  // Only the opening move is absolute, so relative steps keep their shape at any start.
  text += relativeSteps;
  return text;
}

}  // namespace velmora
