// The drawings of the symbol pack.
#include "app/faces/art/art_registry.h"

namespace velmora {

std::span<const ArtDrawing> symbolDrawings() { return {}; }

}  // namespace velmora
