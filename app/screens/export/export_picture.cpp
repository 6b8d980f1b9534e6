#include "app/screens/export/export_picture.h"

#include "app/faces/svg_writer.h"
#include "app/ui/base_stylesheet.h"

namespace velmora {

std::string exportSvgDocument(const DisplayList& drawing) {
  return svgDocument(drawing, EXPORT_SIZE, DIAL_FONT_FAMILY);
}

}  // namespace velmora
