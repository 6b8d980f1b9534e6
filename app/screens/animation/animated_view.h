#pragma once
// AnimatedView: a plain view that takes a style made by animatedStyle (a translation, a
// scale, an opacity …) and wraps its children.
#include <utility>

#include "app/ui/html.h"
#include "app/ui/view.h"

namespace velmora {

template <class... Parts>
View AnimatedView(Style style, Parts&&... parts) {
  return div(std::move(style), std::forward<Parts>(parts)...);
}

// The CSS transform of a shift and a uniform scale about the box's centre.
std::string translateScale(double x, double y, double scale);

}  // namespace velmora
