#pragma once
// The catalogue of the 84 dials in eight packs, in picker order, and the look-ups that
// turn a stored dial id into the dial and its face style.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/faces/face_style.h"

namespace velmora {

// One dial the user can choose. Absent keys are empty.
struct Dial {
  std::string id;       // unique; stored as the face key
  std::string packId;
  std::string nameKey;  // translation key of its name
  std::string tagKey;   // translation key of its tag line (core and apostle dials)
  std::string emblem;   // Glyph kind at 12 o'clock (apostle and feast dials)
  std::string art;      // ArtView key (illustrated dials)
  std::string fixedVerseKey;  // translation key of its own verse (all but the core dials)
};

// A pack of dials; its title is the translation of titleKey ("pack." + id).
struct Pack {
  std::string id;
  std::string titleKey;
  std::vector<Dial> dials;
};

// The eight packs in picker order, each with its dials in order, built on the first call.
const std::vector<Pack>& allPacks();

// Every dial by its id.
const std::map<std::string_view, const Dial*>& dialsById();

// The dial with this id; the first core dial ("classic") for an id that names none.
const Dial& dialById(std::string_view id);

// The face style that draws the dial with this id ("classic" for an unknown id).
const FaceStyle& faceStyleFor(std::string_view id);

}  // namespace velmora
