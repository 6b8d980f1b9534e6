#pragma once
// What a dial is drawn from: the layers the user switched on, the placement of the
// illustration, and the whole set of DialView's inputs.
#include <cstdint>

#include "app/core/local_time.h"
#include "app/core/palette.h"
#include "app/core/translate.h"
#include "app/faces/face_style.h"

namespace velmora {

// Which layers of the dial are on.
struct Layers {
  bool season = false;
  bool month = false;
  bool date = false;
  bool week = false;
  bool prayer = false;
  bool verse = false;

  friend constexpr bool operator==(const Layers&, const Layers&) = default;
};

// The user's placement of a dial's illustration: scale 0.5 … 1.9, offsets −0.5 … 0.5 in
// units of the face radius.
struct ArtXform {
  double scale = 1;
  double offX = 0;
  double offY = 0;

  friend constexpr bool operator==(const ArtXform&, const ArtXform&) = default;
};

// Whether the whole square is painted `bg` first (exported pictures), or its corners
// stay transparent.
enum class BackgroundFill : std::uint8_t { none, bg };

// Everything DialView draws from. The drawing is in canvas units (1000 × 1000); the size
// it is shown at is the renderer's business.
struct DialInputs {
  const Palette& tc;
  const Translator& t;
  const FaceStyle& face;
  Layers layers;
  CivilDay viewDate;
  LocalDateTime now;  // the present moment: hands, digital time, prayer marks, today
  int verseOffset = 0;
  ArtXform artXform{};
  BackgroundFill bgFill = BackgroundFill::none;
};

}  // namespace velmora
