#include "app/faces/face_drawing.h"
#include "app/faces/geometry.h"

namespace velmora {
namespace {

constexpr double MARKER_INSET = 8;

struct Tick {
  double length;  // in units of faceR
  const std::string* colour;
  double width;
};

// A straight tick inwards from faceR − 8 at `degrees`.
Element straightTick(double faceR, double degrees, const Tick& tick, LineCap cap) {
  const double outer = faceR - MARKER_INSET;
  const Point from = polarPoint(outer, degrees);
  const Point to = polarPoint(outer - tick.length * faceR, degrees);
  return {Line{from.x, from.y, to.x, to.y},
          Paint{.stroke = *tick.colour, .strokeWidth = tick.width, .strokeLinecap = cap}};
}

// A hand-drawn tick: a sketched line from the outer to the inner end.
Element sketchedTick(double faceR, double degrees, const Tick& tick, double seed) {
  const double outer = faceR - MARKER_INSET;
  const Point from = polarPoint(outer, degrees);
  const Point to = polarPoint(outer - tick.length * faceR, degrees);
  return {Path{sketchLinePath(from.x, from.y, to.x, to.y, seed, 2)},
          Paint{.fill = "none",
                .stroke = *tick.colour,
                .strokeWidth = tick.width,
                .strokeLinecap = LineCap::round}};
}

void drawRoman(DisplayList& out, double faceR, const Palette& tc) {
  const Tick major{0.11, &tc.inkDim, 2};
  const Tick minor{0.07, &tc.inkFaint, 1};
  for (int i = 0; i < 60; ++i) {
    out.push_back(straightTick(faceR, 6.0 * i, i % 5 == 0 ? major : minor, LineCap::butt));
  }
  for (const HourNumeral& numeral : HOUR_NUMERALS) {
    const Point at = polarPoint(EMBLEM_RADIUS * faceR, numeral.degrees);
    out.push_back({Text{at.x, at.y, std::string(numeral.text), 0.13 * faceR, FontWeight::medium},
                   Paint{.fill = tc.inkDim}});
  }
}

}  // namespace

void drawMarkers(DisplayList& out, Markers markers, double faceR, const Palette& tc) {
  switch (markers) {
    case Markers::roman: drawRoman(out, faceR, tc); return;
    case Markers::ticks:
      for (int i = 0; i < 12; ++i) {
        const Tick tick = i % 3 == 0 ? Tick{0.1, &tc.inkDim, 2.4} : Tick{0.05, &tc.inkFaint, 1.4};
        out.push_back(straightTick(faceR, 30.0 * i, tick, LineCap::round));
      }
      return;
    case Markers::quarter:
      for (int i = 0; i < 4; ++i) {
        out.push_back(straightTick(faceR, 90.0 * i, Tick{0.1, &tc.inkDim, 2.6}, LineCap::round));
      }
      return;
    case Markers::sketch:
      for (int i = 0; i < 12; ++i) {
        const Tick tick = i % 3 == 0 ? Tick{0.1, &tc.inkDim, 3} : Tick{0.055, &tc.inkFaint, 1.8};
        out.push_back(sketchedTick(faceR, 30.0 * i, tick, i + 0.5));
      }
      return;
    case Markers::none: return;
  }
}

}  // namespace velmora
