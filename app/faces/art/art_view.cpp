/*
 * Finds the illustration for an art key by scanning the packs, then draws it through a pen into
 * one translated group at the end of the display list.
 */
#include "app/faces/art/art_view.h"

#include <array>
#include <utility>

#include "app/faces/art/art_registry.h"

namespace velmora {

const ArtDrawing* findArtDrawing(std::string_view key) {
  using Table = std::span<const ArtDrawing> (*)();
  static constexpr std::array<Table, 5> PACKS{animalDrawings, plantDrawings,
                                              tabernacleDrawings, symbolDrawings,
                                              creationDrawings};
  for (Table table : PACKS) {
    for (const ArtDrawing& drawing : table()) {
      // Keys match exactly; an earlier pack wins a duplicate.
      if (drawing.key == key) return &drawing;
    }
  }
  return nullptr;
}

void ArtView(DisplayList& out, std::string_view kind, double cx, double cy, double size,
             const Palette& tc, double thinnestStroke) {
  const ArtDrawing* drawing = findArtDrawing(kind);
  // Leaving here, before the append, keeps an unknown key from adding an empty group.
  if (drawing == nullptr) return;
  ArtPen pen(size, tc, thinnestStroke);
  drawing->draw(pen);
  Element& drawn = out.emplace_back();
  drawn.shape = Group{pen.take()};
  drawn.transform = Translate{cx, cy};
}

}  // namespace velmora
