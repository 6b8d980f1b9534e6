#include <cmath>

#include "app/faces/geometry.h"
#include "app/faces/highlight_pill.h"
#include "app/faces/ring_drawing.h"

namespace velmora {

Element ringOutline(const Band& band, const Palette& tc) {
  return {Path{circlePath(band.out)}, Paint{.fill = "none", .stroke = tc.hair, .strokeWidth = 1}};
}

Element ringDivider(const Band& band, double degrees, const Palette& tc) {
  const Point inner = polarPoint(band.in, degrees);
  const Point outer = polarPoint(band.out, degrees);
  return {Line{inner.x, inner.y, outer.x, outer.y}, Paint{.stroke = tc.hair, .strokeWidth = 1}};
}

RingSpot ringSpot(double radius, double degrees) { return {polarPoint(radius, degrees), degrees}; }

double ringLabelTurn(double degrees) {
  double angle = std::fmod(degrees, 360.0);
  if (angle < 0) angle += 360;
  if (angle > 90 && angle < 270) return angle - 180;
  return angle >= 270 ? angle - 360 : angle;
}

namespace {

Element turnedWithRing(Element element, const RingSpot& spot) {
  const double turn = ringLabelTurn(spot.degrees);
  if (turn != 0) element.transform = Rotate{turn, spot.at.x, spot.at.y};
  return element;
}

Element upright(const RingSpot& spot, std::string_view text, double fontSize,
                const std::string& colour, FontWeight weight, double letterSpacing) {
  return {Text{spot.at.x, spot.at.y, std::string(text), fontSize, weight, letterSpacing},
          Paint{.fill = colour}};
}

}  // namespace

Element ringLabel(const RingSpot& spot, std::string_view text, double fontSize,
                  const std::string& colour, FontWeight weight, double letterSpacing) {
  return turnedWithRing(upright(spot, text, fontSize, colour, weight, letterSpacing), spot);
}

Element highlightedLabel(const RingSpot& spot, std::string_view text, double fontSize,
                         const Palette& tc, double letterSpacing) {
  return turnedWithRing(
      {Group{{HighlightPill(spot.at.x, spot.at.y, text, fontSize, tc.gold, letterSpacing),
              upright(spot, text, fontSize, tc.bg, FontWeight::bold, letterSpacing)}}},
      spot);
}

}  // namespace velmora
