#pragma once
// Path data written in units of a drawing's size, placed on the canvas. Glyphs and
// illustrations keep their shapes as the short path texts they are designed in
// ("M 0 -1 C 0.75 -0.3 …", x right, y down, 1 = the drawing's unit) and place them here.
#include <string>
#include <string_view>

#include "app/core/number_format.h"
#include "app/faces/point.h"

namespace velmora {

// `unitPath` (commands M, L, Q, C, A, Z and the relative l, q, c, each letter written
// out; numbers in plain decimal form, separated by spaces or commas) with every coordinate multiplied by
// `unit` and absolute points moved to `origin`. Arc radii scale; arc rotations and
// flags are kept. Parsing stops at the first token it does not understand.
std::string placeUnitPath(std::string_view unitPath, Point origin, double unit,
                          int decimals = DEFAULT_DECIMALS);

}  // namespace velmora
