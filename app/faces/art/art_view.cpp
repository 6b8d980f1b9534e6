#include "app/faces/art/art_view.h"

namespace velmora {

void ArtView(DisplayList& /*out*/, std::string_view /*kind*/, double /*cx*/, double /*cy*/,
             double /*size*/, const Palette& /*tc*/) {}

}  // namespace velmora
