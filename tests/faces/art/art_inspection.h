#pragma once
// Helpers for the illustration tests: a palette of marker colours, the art keys of the
// catalogue, and a reader that walks a drawing's primitives in drawing units.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/palette.h"
#include "app/faces/display_list.h"
#include "app/faces/point.h"

namespace velmora {

// A palette whose every token is a distinct colour, so that a colour on the display list
// tells which token it came from.
const Palette& markerPalette();

// The token of markerPalette() that `color` is ("gold" …), or empty when it is none.
std::string_view markerTokenName(std::string_view color);

// The 59 art keys of the illustrated dials, pack by pack.
inline constexpr std::array<std::string_view, 59> ALL_ART_KEYS{
    // animals
    "lamb", "dove", "lion", "fish", "eagle", "deer", "ox", "donkey", "rooster", "camel",
    "serpent", "whale", "ram", "horse", "goat", "owl", "raven", "butterfly", "elephant",
    "rabbit", "peacock", "ark", "pig",
    // plants
    "vine", "olive", "wheat", "fig", "lily", "mustard", "palm", "cedar", "pomegranate",
    "thorns", "almond", "treeoflife", "burningbush",
    // tabernacle
    "arkcov", "menorah", "incense", "showbread", "laver", "tablets", "shofar", "temple",
    // symbols
    "crosslatin", "ichthys", "chirho", "alphaomega", "anchor", "chalicebread", "loavesfish",
    "trinityshield",
    // creation
    "day1light", "day2firmament", "day3land", "day4lights", "day5fishbirds", "day6beasts",
    "day7rest"};

// The drawing unit the inspected drawings are made at: coordinates in r are the canvas
// coordinates divided by it.
inline constexpr double INSPECTION_R = 100;

// One primitive of a drawing as it is drawn: with the paint it is drawn with (its own, or
// inherited from its groups), mirrored into place when a mirrored group holds it, and with
// the rotations acting on it, innermost first.
struct InspectedElement {
  std::shared_ptr<const Element> element;
  std::vector<Rotate> rotations;
  double opacity;  // its own opacity times that of its groups
};

// The drawing `key` made with markerPalette() at origin (0, 0) and r = INSPECTION_R.
DisplayList inspectionDrawing(std::string_view key);

// The primitives (not groups) of the drawing's single group, bottom to top.
std::vector<InspectedElement> primitivesOf(const DisplayList& drawing);

// The points that bound a primitive in drawing units (r = 1) about the drawing's origin,
// after its rotations: centres of circles and ellipses (with their radius as margin),
// corners of rectangles and texts, the points of lines and polygons, and points along
// paths (curves sampled). Each point carries the margin around it that the shape may
// still cover (half the stroke, a radius, an arc's bulge).
struct BoundPoint {
  Point point;
  double margin;
};
std::vector<BoundPoint> boundPointsOf(const InspectedElement& inspected);

// The absolute points of SVG path data (M, L, Q, C, A, Z and relative l, q, c) as written,
// control points included, in order; the end points of arcs. Reads drawn paths back.
std::vector<Point> pathPoints(std::string_view d);

// Points along the outline of SVG path data (M, L, Q, C, A, Z and relative l, q, c) after
// `transform` (an element's steps, the last acting first): each segment's end and, for
// curves and arcs, samples on the curve between. Compares outlines however they are written.
std::vector<Point> outlineOf(std::string_view d, const Transform& transform = {});

// The SVG document of one drawing on a 1000-unit canvas at the dial's default placement.
std::string goldenSvg(std::string_view key, const Palette& palette);

// Compares the golden SVG of each drawing in the volcanic palette with its file in the
// golden folder. With VELMORA_UPDATE_GOLDEN set it rewrites the files instead, to accept
// a deliberate change (then review them with git diff).
void expectGoldenSvgs(std::initializer_list<std::string_view> keys);

// `point` after an element's rotations, innermost first.
Point turnedBy(Point point, const std::vector<Rotate>& rotations);

}  // namespace velmora
