// The drawings of the plant pack.
#include "app/faces/art/art_registry.h"

namespace velmora {

std::span<const ArtDrawing> plantDrawings() { return {}; }

}  // namespace velmora
