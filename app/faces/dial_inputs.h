#pragma once
// What a dial is drawn from: the layers the user switched on, the placement of the
// illustration, and the whole set of DialView's inputs.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/calendar/church_calendar.h"
#include "app/calendar/hemisphere.h"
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

// What a dial shows apart from the time of day. The drawing under the hands is made again
// only when the scene or the minute changes, so every field here takes part in operator==.
// The palette and the face style are told apart by address: pass the catalogue's. The
// translator is held by value, so that a scene kept to compare with never points at a
// translator that has gone.
struct DialScene {
  const Palette& tc;
  Translator t;
  const FaceStyle& face;
  Layers layers;
  CivilDay viewDate;
  int verseOffset = 0;
  ArtXform artXform{};
  BackgroundFill bgFill = BackgroundFill::none;
  // The side the dial is shown at, in pixels: below full size the illustration's strokes
  // keep at least one pixel's width.
  double shownSize = 1000;
  // Whose feasts the days ring marks, and where the natural seasons fall.
  ChurchCalendar calendar = ChurchCalendar::western;
  Hemisphere hemisphere = Hemisphere::north;

  friend bool operator==(const DialScene& a, const DialScene& b) {
    return &a.tc == &b.tc && a.t == b.t && &a.face == &b.face && a.layers == b.layers &&
           a.viewDate == b.viewDate && a.verseOffset == b.verseOffset &&
           a.artXform == b.artXform && a.bgFill == b.bgFill && a.shownSize == b.shownSize &&
           a.calendar == b.calendar && a.hemisphere == b.hemisphere;
  }
};

// Everything DialView draws from: the scene at the present moment (the hands, the digital
// time, the prayer marks, today). The drawing is in canvas units (1000 × 1000); the size it
// is shown at is the renderer's business.
struct DialInputs : DialScene {
  LocalDateTime now;
};

}  // namespace velmora
