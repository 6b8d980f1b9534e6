#pragma once
// ArtView: the illustrations of the illustrated dials, selected by art key.
#include <string_view>

#include "app/core/palette.h"
#include "app/faces/display_list.h"

namespace velmora {

// Appends the drawing named `kind` with its origin at (cx, cy) and its drawing unit r =
// `size`, in the colours of `tc`: one group translated to (cx, cy) whose children are
// placed in multiples of r about (0, 0). A key that names no drawing adds nothing.
// No stroke is drawn thinner than `thinnestStroke` canvas units (one device pixel of a small
// dial, so hairlines do not vanish); 0 keeps every width as drawn.
void ArtView(DisplayList& out, std::string_view kind, double cx, double cy, double size,
             const Palette& tc, double thinnestStroke = 0);

}  // namespace velmora
