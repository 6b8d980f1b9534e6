#pragma once
// Views drawn again at one place frame after frame that reuse the storage of earlier ones.
//
// soleElement(view): the element only `view` holds, to fill again in place.
// AlternatingElement: two element views of one place that take turns, one shown while the
//   other is filled again.
#include <string_view>

#include "app/ui/view.h"

namespace velmora {

// The element node that `view` alone holds, to be filled again in place (its strings and
// lists keep their storage); when another view shares it, or `view` holds no element,
// `view` is given a new empty element first.
ElementNode& soleElement(View& view);

// Two views of one place that take turns: while one is shown, the other, shown the drawing
// before, is filled again for the next drawing, so that once both exist a drawing of the
// same shape allocates nothing.
class AlternatingElement {
 public:
  // The element to fill for the next drawing, an `ns` element `tag` without children: its
  // old children are let go of first, so that their views, no longer shown, can be filled
  // again too.
  ElementNode& refill(Namespace ns, std::string_view tag);
  // The element last refilled.
  const View& view() const { return shown_; }

 private:
  View shown_;
  View other_;
};

}  // namespace velmora
