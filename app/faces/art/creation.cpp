// The drawings of the creation pack.
#include "app/faces/art/art_registry.h"

namespace velmora {

std::span<const ArtDrawing> creationDrawings() { return {}; }

}  // namespace velmora
