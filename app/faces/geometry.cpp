#include "app/faces/geometry.h"

#include <cmath>
#include <numbers>

#include "app/faces/path_builder.h"

namespace velmora {
namespace {

constexpr int SECTOR_DECIMALS = 2;
constexpr int SKETCH_DECIMALS = 1;
constexpr int SKETCH_CIRCLE_STEPS = 24;

}  // namespace

Point polarPoint(double radius, double degrees) {
  const double phi = (degrees - 90) * std::numbers::pi / 180;
  return {DIAL_CENTER.x + radius * std::cos(phi), DIAL_CENTER.y + radius * std::sin(phi)};
}

std::string ringSectorPath(double rOut, double rIn, double a0, double a1) {
  double span = a1 - a0;
  while (span < 0) span += 360;
  const ArcSize size = span > 180 ? ArcSize::large : ArcSize::small;
  return PathBuilder(SECTOR_DECIMALS)
      .moveTo(polarPoint(rOut, a0))
      .arcTo(rOut, rOut, 0, size, ArcSweep::clockwise, polarPoint(rOut, a1))
      .lineTo(polarPoint(rIn, a1))
      .arcTo(rIn, rIn, 0, size, ArcSweep::counterClockwise, polarPoint(rIn, a0))
      .close()
      .take();
}

std::string circlePath(double radius) {
  // An arc cannot end where it starts, so it stops a hundredth of a unit short.
  const double top = DIAL_CENTER.y - radius;
  return PathBuilder()
      .moveTo({DIAL_CENTER.x, top})
      .arcTo(radius, radius, 0, ArcSize::large, ArcSweep::clockwise, {DIAL_CENTER.x - 0.01, top})
      .take();
}

double jitter(double seed, double amplitude) {
  const double v = std::sin(seed * 127.1) * 43758.5453;
  return (v - std::floor(v) - 0.5) * 2 * amplitude;
}

std::string sketchLinePath(double x1, double y1, double x2, double y2, double seed,
                           double amplitude) {
  const Point control{(x1 + x2) / 2 + jitter(seed, amplitude),
                      (y1 + y2) / 2 + jitter(seed + 1.3, amplitude)};
  return PathBuilder(SKETCH_DECIMALS).moveTo({x1, y1}).quadTo(control, {x2, y2}).take();
}

std::string sketchCirclePath(double radius, double seed, double amplitude) {
  PathBuilder path(SKETCH_DECIMALS);
  for (int k = 0; k <= SKETCH_CIRCLE_STEPS; ++k) {
    const Point point = polarPoint(radius + jitter(seed + 2.7 * k, amplitude),
                                   static_cast<double>(k) / SKETCH_CIRCLE_STEPS * 360);
    if (k == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  return path.take();
}

}  // namespace velmora
