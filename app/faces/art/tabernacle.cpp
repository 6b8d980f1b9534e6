// The drawings of the tabernacle pack.
#include "app/faces/art/art_registry.h"

namespace velmora {

std::span<const ArtDrawing> tabernacleDrawings() { return {}; }

}  // namespace velmora
