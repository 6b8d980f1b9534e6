#pragma once
// DialView: one watch face as a display list, drawn from its inputs alone (the present
// time is one of them), so the same inputs always give the same drawing.
#include "app/faces/dial_inputs.h"
#include "app/faces/display_list.h"

namespace velmora {

// The dial on the 1000 × 1000 canvas, bottom to top: the background (when asked for), the
// bezel, the season, month, date and week rings, the ring pointer, the face, the prayer
// marks and the hands. Rings, prayer marks and face report their pick events.
DisplayList DialView(const DialInputs& inputs);

// DialView in its two layers, each appended to `out` (so that a dial drawn again and again
// reuses its lists): everything under the hands, then the hands (with the centre boss).
// Only the second changes from one second to the next.
void DialUnderHands(const DialInputs& inputs, DisplayList& out);
void DialHands(const DialInputs& inputs, DisplayList& out);
DisplayList DialUnderHands(const DialInputs& inputs);

}  // namespace velmora
