#pragma once
// The tables of the illustrations: one per pack, each pairing an art key with the
// function that draws it.
#include <span>
#include <string_view>

#include "app/faces/art/art_kit.h"

namespace velmora {

// One illustration: its art key and the function that draws it with the pen.
struct ArtDrawing {
  std::string_view key;
  void (*draw)(ArtPen& pen);
};

std::span<const ArtDrawing> animalDrawings();
std::span<const ArtDrawing> plantDrawings();
std::span<const ArtDrawing> tabernacleDrawings();
std::span<const ArtDrawing> symbolDrawings();
std::span<const ArtDrawing> creationDrawings();

// The drawing named `key` in any pack, or nullptr.
const ArtDrawing* findArtDrawing(std::string_view key);

}  // namespace velmora
