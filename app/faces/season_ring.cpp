#include <array>
#include <string>

#include "app/calendar/calendar_tables.h"
#include "app/faces/geometry.h"
#include "app/faces/ring_drawing.h"

namespace velmora {
namespace {

// Where each season of SEASONS sits in the north: its sector (winter's months centred on
// 12 o'clock) and the angle of its label.
struct SeasonPlace {
  double from, to, label;
};
constexpr std::array<SeasonPlace, 4> SEASON_PLACES{{
    {315, 405, 0},
    {45, 135, 90},
    {135, 225, 180},
    {225, 315, 270},
}};
constexpr std::array<double, 4> SEASON_DIVIDERS{45, 135, 225, 315};

constexpr double CURRENT_OPACITY = 0.42;
constexpr double OTHER_OPACITY = 0.16;
constexpr double LABEL_SIZE = 12;
constexpr double LABEL_INSET = 6;

const std::string& seasonColour(const Palette& tc, std::string_view key) {
  const std::string* token = paletteToken(tc, key);
  return token && !token->empty() ? *token : tc.inkFaint;
}

// The first three letters of the English name in capitals: WIN, SPR, SUM, AUT.
std::string seasonLabel(std::string_view en) {
  std::string label(en.substr(0, 3));
  for (char& c : label) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return label;
}

}  // namespace

void drawSeasonRing(DisplayList& out, const Band& band, const RingContext& ring) {
  const Season& current = seasonOfMonth(ring.viewDate.month, ring.hemisphere);
  for (const Season& season : SEASONS) {
    const SeasonPlace& place = SEASON_PLACES[placeOfMonths(season, ring.hemisphere)];
    out.push_back({Path{ringSectorPath(band.out, band.in, place.from, place.to)},
                   Paint{.fill = seasonColour(ring.tc, season.key),
                         .opacity = season.key == current.key ? CURRENT_OPACITY : OTHER_OPACITY},
                   {},
                   PickEvent{PickType::season, std::string(season.key)}});
  }
  out.push_back(ringOutline(band, ring.tc));
  for (double angle : SEASON_DIVIDERS) out.push_back(ringDivider(band, angle, ring.tc));
  for (const Season& season : SEASONS) {
    const bool isCurrent = season.key == current.key;
    const RingSpot spot = ringSpot(band.out - LABEL_INSET, SEASON_PLACES[placeOfMonths(season, ring.hemisphere)].label);
    Element label = ringLabel(spot, seasonLabel(season.en), LABEL_SIZE,
                              isCurrent ? ring.tc.gold : ring.tc.inkDim,
                              isCurrent ? FontWeight::bold : FontWeight::regular);
    label.pick = PickEvent{PickType::season, std::string(season.key)};
    out.push_back(std::move(label));
  }
}

}  // namespace velmora
