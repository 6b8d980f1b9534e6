#pragma once
// The exported picture's drawing as an SVG document of its own.
#include <string>

#include "app/faces/display_list.h"

namespace velmora {

// The side of an exported picture in pixels.
inline constexpr int EXPORT_SIZE = 1000;

// The drawing at EXPORT_SIZE pixels with its texts in the interface's fonts: a document
// drawn apart from the page inherits nothing of the page's style.
std::string exportSvgDocument(const DisplayList& drawing);

}  // namespace velmora
