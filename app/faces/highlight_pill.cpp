#include "app/faces/highlight_pill.h"

#include <string>

#include "app/faces/utf8.h"

namespace velmora {

Element HighlightPill(double cx, double cy, std::string_view text, double fontSize,
                      std::string_view colour) {
  double ems = 0.5;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = nextCodePoint(text, offset);
    ems += (c >= U'0' && c <= U'9') ? 0.55 : 0.72;
  }
  const double width = fontSize * ems;
  const double height = 1.42 * fontSize;
  return {Rect{cx - width / 2, cy - height / 2, width, height, height / 2, height / 2},
          Paint{.fill = std::string(colour)}};
}

}  // namespace velmora
