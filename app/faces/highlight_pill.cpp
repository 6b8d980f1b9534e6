#include "app/faces/highlight_pill.h"

#include <string>

#include "app/faces/utf8.h"

namespace velmora {
namespace {

// M and W are about an em wide in a bold face, far wider than the 0.72 em of the other
// capitals: "MAY" and "WED" would touch their pill's ends.
constexpr double WIDE_CAPITAL = 1.0;

}  // namespace

Element HighlightPill(double cx, double cy, std::string_view text, double fontSize,
                      std::string_view colour, double letterSpacing) {
  double ems = 0.5;
  int characters = 0;
  for (std::size_t offset = 0; offset < text.size(); ++characters) {
    const char32_t c = nextCodePoint(text, offset);
    ems += (c >= U'0' && c <= U'9') ? 0.55 : (c == U'M' || c == U'W') ? WIDE_CAPITAL : 0.72;
  }
  const double width = fontSize * ems + letterSpacing * characters;
  const double height = 1.42 * fontSize;
  return {Rect{cx - width / 2, cy - height / 2, width, height, height / 2, height / 2},
          Paint{.fill = std::string(colour)}};
}

}  // namespace velmora
