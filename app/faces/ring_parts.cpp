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

Element ringLabel(double x, double y, std::string_view text, double fontSize,
                  const std::string& colour, FontWeight weight, double letterSpacing) {
  return {Text{x, y, std::string(text), fontSize, weight, letterSpacing}, Paint{.fill = colour}};
}

Element highlightedLabel(double x, double y, std::string_view text, double fontSize,
                         const Palette& tc, double letterSpacing) {
  return {Group{{HighlightPill(x, y, text, fontSize, tc.gold),
                 ringLabel(x, y, text, fontSize, tc.bg, FontWeight::bold, letterSpacing)}}};
}

}  // namespace velmora
