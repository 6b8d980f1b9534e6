#pragma once
// What a dial is drawn from: the layers the user switched on, the placement of the
// illustration, and the whole set of DialView's inputs.
#include <array>
#include <cstdint>
#include <string_view>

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

// A layer by its name, as it is stored ("layers") and named in the catalogue ("dock.month").
struct LayerField {
  std::string_view name;
  bool Layers::*member;
};

// The six layers in dock order; the first four are the rings.
inline constexpr std::array<LayerField, 6> LAYER_FIELDS = {{
    {"season", &Layers::season},
    {"month", &Layers::month},
    {"date", &Layers::date},
    {"week", &Layers::week},
    {"prayer", &Layers::prayer},
    {"verse", &Layers::verse},
}};
inline constexpr std::size_t RING_LAYER_COUNT = 4;

// The user's placement of a dial's illustration: scale 0.5 … 1.9, offsets −0.5 … 0.5 in
// units of the face radius.
struct ArtXform {
  double scale = 1;
  double offX = 0;
  double offY = 0;

  friend constexpr bool operator==(const ArtXform&, const ArtXform&) = default;
};

inline constexpr double ART_SCALE_MIN = 0.5;
inline constexpr double ART_SCALE_MAX = 1.9;
inline constexpr double ART_OFFSET_LIMIT = 0.5;

// The placement held within its limits; a value that is not a number takes the default.
ArtXform clampedArtXform(const ArtXform& placement);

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
  // The side the dial is shown at, in pixels: below full size the illustration's strokes
  // keep at least one pixel's width.
  double shownSize = 1000;
};

}  // namespace velmora
