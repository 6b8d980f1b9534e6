#pragma once
// A live miniature of one dial: the verse layer only, the present time while it is in
// view, no taps.
#include <string>

#include "app/screens/app/app_context.h"
#include "app/ui/view.h"

namespace velmora {

View faceThumbnail(AppContext& app, std::string dialId, double size);

}  // namespace velmora
