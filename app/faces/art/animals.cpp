// The drawings of the animal pack.
#include "app/faces/art/art_registry.h"

namespace velmora {

std::span<const ArtDrawing> animalDrawings() { return {}; }

}  // namespace velmora
