#pragma once
// Glyph: the small line-art symbols named by kind ("cross", "star", "flame", "moon", the
// apostles' emblems …), drawn on the dial and in list rows.
#include <span>
#include <string_view>

#include "app/faces/display_list.h"

namespace velmora {

// Appends the symbol `kind` centred on (x, y), `size` units across, in `color`: one
// element (a group of strokes, or one filled shape). A kind that is not a glyph adds
// nothing.
void Glyph(DisplayList& out, std::string_view kind, double x, double y, double size,
           std::string_view color);

// The 22 glyph kinds.
std::span<const std::string_view> glyphKinds();

}  // namespace velmora
