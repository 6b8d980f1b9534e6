#pragma once
// The calendar rings and the ring pointer, each drawn into the dial's display list.
#include "app/core/civil_day.h"
#include "app/core/palette.h"
#include "app/faces/band_layout.h"
#include "app/faces/display_list.h"
#include "app/faces/pointer_angles.h"

namespace velmora {

// What every ring reads besides its band.
struct RingContext {
  const Palette& tc;
  CivilDay viewDate;
  CivilDay today;
  ChurchCalendar calendar = ChurchCalendar::western;
  Hemisphere hemisphere = Hemisphere::north;
};

void drawSeasonRing(DisplayList& out, const Band& band, const RingContext& ring);
void drawMonthRing(DisplayList& out, const Band& band, const RingContext& ring);
void drawDateRing(DisplayList& out, const Band& band, const RingContext& ring);
void drawWeekRing(DisplayList& out, const Band& band, const RingContext& ring);

// The gold pointer on the outermost visible ring; nothing when no ring is visible.
void drawRingPointer(DisplayList& out, const BandLayout& layout, const PointerAngles& angles,
                     const Palette& tc);

// Shared pieces of the rings.

// The ring's outline: circlePath of its outer radius in `hair`.
Element ringOutline(const Band& band, const Palette& tc);

// A radial divider line in `hair` across the band at `degrees`.
Element ringDivider(const Band& band, double degrees, const Palette& tc);

// Where a ring label stands: its centre on the ring at `degrees`.
struct RingSpot {
  Point at;
  double degrees = 0;
};
RingSpot ringSpot(double radius, double degrees);

// How far a label at `degrees` turns to follow the ring: by its angle on the upper half,
// half a turn less on the lower half so that no label reads upside down (−90 at nine
// o'clock, 90 at three). Turned so, a label is only its own height deep across the ring
// and stays within its band at every angle.
double ringLabelTurn(double degrees);

// A ring label centred on its spot and turned with the ring.
Element ringLabel(const RingSpot& spot, std::string_view text, double fontSize,
                  const std::string& colour, FontWeight weight, double letterSpacing = 0);

// A label on a gold pill, drawn in `bg` (today, the viewed month, the viewed weekday); the
// pill turns with its label.
Element highlightedLabel(const RingSpot& spot, std::string_view text, double fontSize,
                         const Palette& tc, double letterSpacing = 0);

}  // namespace velmora
