#pragma once
// The rounded backing of a highlighted label (today's day, the viewed month, the viewed
// weekday).
#include <string_view>

#include "app/faces/display_list.h"

namespace velmora {

// A rectangle filled `colour`, centred on (cx, cy), wide enough for `text` at `fontSize`
// (0.55 em per ASCII digit, 1 em for M and W, 0.72 em per other character, plus 0.5 em,
// plus the letter spacing once per character), 1.42 em high, with semicircular ends.
Element HighlightPill(double cx, double cy, std::string_view text, double fontSize,
                      std::string_view colour, double letterSpacing = 0);

}  // namespace velmora
