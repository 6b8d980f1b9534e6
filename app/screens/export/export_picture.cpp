#include "app/screens/export/export_picture.h"

#include "app/faces/svg_writer.h"
#include "app/ui/base_stylesheet.h"

namespace velmora {

std::string exportSvgDocument(const DisplayList& drawing) {
  const std::string size = std::to_string(EXPORT_SIZE);
  const std::string canvas = std::to_string(static_cast<int>(CANVAS_SIZE));
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size +
                    "\" height=\"" + size + "\" viewBox=\"0 0 " + canvas + ' ' + canvas +
                    "\" font-family=\"" + std::string(INTERFACE_FONT_FAMILY) + "\">\n";
  appendSvgElements(out, drawing);
  out += "</svg>\n";
  return out;
}

}  // namespace velmora
