#pragma once
// Drawings as the page's view tree: one <svg> showing the canvas at a size in pixels, each
// element of the display list as its SVG element with the very attributes the SVG writer
// gives it. The dial's canvas is 1000 units; a glyph's is its box.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/function.h"
#include "app/faces/dial_inputs.h"
#include "app/faces/display_list.h"
#include "app/ui/alternating_element.h"
#include "app/ui/view.h"

namespace velmora {

// Told which part of the dial a tap landed on.
using PickHandler = Function<void(const PickEvent&)>;

// The view of `drawing` at `sizePx` × `sizePx`. With `onPick`, a pointer released on an
// element that reports a pick event calls it once, with the event of the innermost such
// element, and those elements show the hand cursor.
View dialSvgView(const DisplayList& drawing, double sizePx, const PickHandler& onPick = {});

// A glyph of `kind` in `colour`, `sizePx` across, centred in a square box of `boxPx` (the
// symbols of list rows and cards).
View glyphIcon(std::string_view kind, std::string_view colour, double boxPx, double sizePx);

// The views of a drawing's elements, kept from one drawing to the next: an element equal
// to the one drawn at its place last time keeps its view, inside a changed group too (all
// of them are rebuilt for another `onPick`), so the reconciler skips it whole. A changed
// element is drawn into the view its place had before the last change, once that is shown
// no more, so a drawing of the same shape allocates nothing for its changed elements.
class ElementViews {
 public:
  const std::vector<View>& update(const DisplayList& drawing, const PickHandler& onPick);

 private:
  DisplayList drawn_;
  std::vector<View> views_;
  std::vector<View> spares_;  // the views that views_ replaced, to be filled again
  PickHandler drawnWith_;
};

// What a dial is to assistive tools: one image named by what it shows (the main dial), or a
// picture that they pass over (miniatures, previews).
enum class DialRole : std::uint8_t { described, decorative };

// The view of a dial redrawn every second, DialView of `inputs` at `sizePx`. A
// second moves only the hands, so the drawing under them is made again only
// when something it shows changes: the minute (digital time, prayer marks) or
// the scene. The ring pointer therefore steps once a minute, by hundredths of a
// degree. That drawing stands in one group before the hands, the same view from
// one second to the next, so a second's redraw compares the hands alone and
// skips the group whole. The svg, that group and the hands are filled again in
// the views of the drawing before last, so an idle second allocates nothing.
class LiveDialSvg {
 public:
  View view(const DialInputs& inputs, double sizePx, const PickHandler& onPick = {},
            DialRole role = DialRole::decorative);

 private:
  struct UnderKey {
    DialScene scene;
    LocalDateTime minute;
    PickHandler onPick;
    friend bool operator==(const UnderKey&, const UnderKey&) = default;
  };

  AlternatingElement root_;
  std::optional<UnderKey> drawnUnder_;
  DisplayList underDrawing_;  // the drawing under the hands, in a list kept from minute to minute
  ElementViews under_;
  AlternatingElement underGroup_;
  std::string description_;  // made with the drawing under the hands, once a minute
  DisplayList handsDrawing_;  // this second's hands, in a list kept from second to second
  ElementViews hands_;
};

}  // namespace velmora
