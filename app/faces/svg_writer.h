#pragma once
// Writes a display list as SVG text: one element per line, attributes in a fixed order,
// numbers through the project's formatter, so equal drawings give equal bytes.
#include <string>
#include <string_view>

#include "app/faces/display_list.h"

namespace velmora {

// The side of the square canvas every dial is drawn on, in canvas units.
inline constexpr double CANVAS_SIZE = 1000;

// A whole SVG document showing the canvas at `sizePx` × `sizePx` pixels; with a
// `fontFamily`, its texts are set in those fonts.
std::string svgDocument(const DisplayList& list, double sizePx, std::string_view fontFamily = {});

// Appends the elements of `list` (and of its groups) as SVG markup.
void appendSvgElements(std::string& out, const DisplayList& list);

}  // namespace velmora
