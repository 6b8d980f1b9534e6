#pragma once
// Drawings as the page's view tree: one <svg> showing the canvas at a size in pixels, each
// element of the display list as its SVG element with the very attributes the SVG writer
// gives it. The dial's canvas is 1000 units; a glyph's is its box.
#include <string_view>
#include <vector>

#include "app/faces/display_list.h"
#include "app/ui/callback.h"
#include "app/ui/view.h"

namespace velmora {

// Told which part of the dial a tap landed on.
using PickHandler = Callback<const PickEvent&>;

// The view of `drawing` at `sizePx` × `sizePx`. With `onPick`, a pointer released on an
// element that reports a pick event calls it once, with the event of the innermost such
// element, and those elements show the hand cursor.
View dialSvgView(const DisplayList& drawing, double sizePx, const PickHandler& onPick = {});

// A glyph of `kind` in `colour`, `sizePx` across, centred in a square box of `boxPx` (the
// symbols of list rows and cards).
View glyphIcon(std::string_view kind, std::string_view colour, double boxPx, double sizePx);

// dialSvgView for a dial redrawn every second: it keeps the views of the last drawing and
// rebuilds only the top-level elements that changed (or all of them for another
// `onPick`), so the reconciler skips the rest whole.
class DialSvgCache {
 public:
  View view(const DisplayList& drawing, double sizePx, const PickHandler& onPick = {});

 private:
  DisplayList drawn_;
  std::vector<View> views_;
  PickHandler drawnWith_;
};

}  // namespace velmora
