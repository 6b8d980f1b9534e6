// The plant, tabernacle, symbol and creation drawings on the display list: the members
// drawn with full geometry, the listed stroke weights and opacities, the creation wave
// line, and golden SVG files.
//
// Sections: reading a drawing, plants, tabernacle, symbols, creation, every pack, goldens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/core/palette.h"
#include "app/faces/art/art_kit.h"
#include "app/faces/art/art_view.h"
#include "tests/faces/art/art_inspection.h"

namespace velmora {
namespace {

// ---- Reading a drawing ---------------------------------------------------------------

constexpr double O = STROKE_UNIT * INSPECTION_R;  // the stroke unit on the inspected list

// Canvas numbers are written with 3 decimals.
constexpr double WRITTEN = 0.0005;

// A drawing made at r = INSPECTION_R (so 0.42 r reads 42) and its primitives, bottom to
// top.
struct Inspected {
  explicit Inspected(std::string_view key) : list(inspectionDrawing(key)) {
    parts = primitivesOf(list);
  }
  const Element& element(std::size_t index) const { return *parts.at(index).element; }
  template <class Shape>
  const Shape& shape(std::size_t index) const {
    return std::get<Shape>(element(index).shape);
  }
  std::vector<Point> points(std::size_t index) const { return pathPoints(shape<Path>(index).d); }

  DisplayList list;
  std::vector<InspectedElement> parts;
};

std::string_view fillOf(const Element& element) {
  return element.paint.fill == "none" ? "none" : markerTokenName(element.paint.fill);
}
std::string_view strokeOf(const Element& element) {
  return element.paint.stroke.empty() ? "none" : markerTokenName(element.paint.stroke);
}
double widthInO(const Element& element) { return element.paint.strokeWidth.value_or(0) / O; }

// The point `radius` from `centre` at `degrees` from the +x axis, clockwise on screen.
Point around(Point centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}


void expectNear(Point actual, Point expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, WRITTEN) << what;
  EXPECT_NEAR(actual.y, expected.y, WRITTEN) << what;
}

void expectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected,
                  const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    expectNear(actual[k], expected[k], what + " point " + std::to_string(k));
  }
}

void expectLine(const Element& element, Point from, Point to, const std::string& what) {
  const auto* line = std::get_if<Line>(&element.shape);
  ASSERT_NE(line, nullptr) << what;
  expectNear({line->x1, line->y1}, from, what + " from");
  expectNear({line->x2, line->y2}, to, what + " to");
}

void expectDisc(const Element& element, Point centre, double radius, const std::string& what) {
  const auto* circle = std::get_if<Circle>(&element.shape);
  ASSERT_NE(circle, nullptr) << what;
  expectNear({circle->cx, circle->cy}, centre, what);
  EXPECT_NEAR(circle->r, radius, WRITTEN) << what;
}

// ---- Plants --------------------------------------------------------------------------

// The bunch: eleven violet grapes of radius 0.085 hanging from (0.5, 0.1), top row
// first, so that lower grapes lie over upper ones; the leaves turn about their bases.
TEST(OtherDrawingsTest, VineBunchHasElevenGrapesInOrder) {
  const Inspected vine("vine");
  ASSERT_EQ(vine.parts.size(), 15u);
  expectPoints(vine.points(0), {{-70, -60}, {-20, -55}, {12, -22}, {40, 5}, {50, 0}}, "branch");
  expectPoints(vine.points(1), {{-20, -55}, {-34, -75}, {-50, -65}, {-60, -58}, {-50, -49}},
               "tendril");
  const std::tuple<double, Point> LEAVES[] = {{20, {-52, -50}}, {20, {10, -24}}};
  for (std::size_t leaf = 0; leaf < 2; ++leaf) {
    const auto& rotations = vine.parts[2 + leaf].rotations;
    ASSERT_EQ(rotations.size(), 1u);
    EXPECT_EQ(rotations[0].degrees, std::get<0>(LEAVES[leaf]));
    expectNear({rotations[0].cx, rotations[0].cy}, std::get<1>(LEAVES[leaf]), "leaf base");
    expectNear(vine.points(2 + leaf).front(), std::get<1>(LEAVES[leaf]), "leaf base");
  }
  const Point OFFSETS[] = {{0, 0},   {-13, 7}, {13, 7},   {-6, 19}, {6, 19}, {-20, 21},
                           {20, 21}, {0, 31},  {-13, 33}, {13, 33}, {0, 45}};
  for (std::size_t k = 0; k < 11; ++k) {
    const Element& grape = vine.element(4 + k);
    expectDisc(grape, {50 + OFFSETS[k].x, 10 + OFFSETS[k].y}, 8.5, "grape " + std::to_string(k));
    EXPECT_EQ(fillOf(grape), "violet");
  }
}

// Six petals 0.3 long round the flower centre (0, −0.18): petal k points 60k° round from
// straight up and runs from 0.02 behind the centre to 0.58 out; petal 0 from y = −0.76 to
// y = −0.16.
TEST(OtherDrawingsTest, LilyPetalsStandRoundTheFlowerFromStraightUp) {
  const Inspected lily("lily");
  ASSERT_EQ(lily.parts.size(), 15u);
  const Point flower{0, -18};
  for (std::size_t k = 0; k < 6; ++k) {
    const InspectedElement& petal = lily.parts[3 + k];
    const auto& ellipse = std::get<Ellipse>(petal.element->shape);
    EXPECT_NEAR(ellipse.rx, 10, WRITTEN);
    EXPECT_NEAR(ellipse.ry, 30, WRITTEN);
    const double direction = 60.0 * double(k) - 90;
    const std::string name = "petal " + std::to_string(k);
    expectNear(turnedBy({ellipse.cx, ellipse.cy - ellipse.ry}, petal.rotations),
               around(flower, 58, direction), name + " tip");
    expectNear(turnedBy({ellipse.cx, ellipse.cy + ellipse.ry}, petal.rotations),
               around(flower, -2, direction), name + " root");
  }
  const auto& first = lily.shape<Ellipse>(3);
  EXPECT_NEAR(first.cy - first.ry, -76, WRITTEN);
  EXPECT_NEAR(first.cy + first.ry, -16, WRITTEN);
  // Stamens: to (0.1 s, −0.34), each with a disc at its end.
  for (int s = -1; s <= 1; ++s) {
    const std::size_t at = 9 + 2 * std::size_t(s + 1);
    expectLine(lily.element(at), flower, {10.0 * s, -34}, "stamen");
    expectDisc(lily.element(at + 1), {10.0 * s, -34}, 3.5, "anther");
  }
}

// The fronds leave the crown (0, −0.3) at 70° and 35° either side of straight up and
// straight up; each bends over outwards.
TEST(OtherDrawingsTest, PalmFrondsFanFromTheCrown) {
  const Inspected palm("palm");
  ASSERT_EQ(palm.parts.size(), 9u);
  const double FROM_UP[] = {-70, -35, 0, 35, 70};
  for (std::size_t k = 0; k < 5; ++k) {
    const double g = FROM_UP[k] - 90;
    const double outwards = FROM_UP[k] < 0 ? -5 : 5;
    const Point bend = around({0, -30}, 34, g);
    expectPoints(palm.points(1 + k),
                 {{0, -30}, {bend.x + outwards, bend.y - 12}, around({0, -30}, 62, g)},
                 "frond " + std::to_string(k));
  }
  expectNear(palm.points(3).back(), {0, -92}, "the middle frond stands straight up");
}

// Sixteen thorns on a crown of radius 0.5 about (0, 0.05), the first at 3 o'clock, each
// leaning 0.18 rad clockwise; the dashes of the crown scale with r.
TEST(OtherDrawingsTest, ThornsLeanClockwiseRoundTheCrown) {
  const Inspected thorns("thorns");
  ASSERT_EQ(thorns.parts.size(), 18u);
  const Point centre{0, 5};
  expectDisc(thorns.element(0), centre, 50, "crown");
  EXPECT_EQ(strokeOf(thorns.element(0)), "gold");
  // Drawn as a circle, so its dashes start at the rightmost point and run clockwise.
  expectDisc(thorns.element(1), centre, 50, "dashed crown");
  EXPECT_EQ(strokeOf(thorns.element(1)), "ink");
  EXPECT_EQ(thorns.element(1).paint.strokeDasharray, (std::vector<double>{12, 10}));
  const double lean = 0.18 * 180 / std::numbers::pi;
  for (std::size_t k = 0; k < 16; ++k) {
    const double degrees = 22.5 * double(k);
    expectLine(thorns.element(2 + k), around(centre, 50, degrees),
               around(centre, 66, degrees + lean), "thorn " + std::to_string(k));
  }
  expectLine(thorns.element(2), {50, 5}, {66 * std::cos(0.18), 5 + 66 * std::sin(0.18)},
             "the first thorn at 3 o'clock points downwards");

  DisplayList large;
  ArtView(large, "thorns", 500, 382.4, 196, markerPalette());
  const auto& dashed = std::get<Group>(large[0].shape).children[1];
  ASSERT_EQ(dashed.paint.strokeDasharray.size(), 2u);
  EXPECT_NEAR(dashed.paint.strokeDasharray[0], 0.12 * 196, 1e-9);
  EXPECT_NEAR(dashed.paint.strokeDasharray[1], 0.1 * 196, 1e-9);
}

// Each pair of grains opens upwards like a V: the left grain turned −32°, the right +32°,
// so the top of every grain leans away from the stalk.
TEST(OtherDrawingsTest, WheatGrainsOpenUpwardsLikeAV) {
  const Inspected wheat("wheat");
  ASSERT_EQ(wheat.parts.size(), 18u);
  for (std::size_t k = 0; k < 6; ++k) {
    for (std::size_t side = 0; side < 2; ++side) {
      const InspectedElement& grain = wheat.parts[1 + 2 * k + side];
      const auto& ellipse = std::get<Ellipse>(grain.element->shape);
      const std::string name = "grain " + std::to_string(k) + (side == 0 ? " left" : " right");
      expectNear({ellipse.cx, ellipse.cy}, {side == 0 ? -12.0 : 12.0, -40 + 13.0 * double(k)},
                 name);
      ASSERT_EQ(grain.rotations.size(), 1u) << name;
      EXPECT_EQ(grain.rotations[0].degrees, side == 0 ? -32 : 32) << name;
      const Point top = turnedBy({ellipse.cx, ellipse.cy - ellipse.ry}, grain.rotations);
      EXPECT_GT(std::abs(top.x), std::abs(ellipse.cx)) << name << " leans away from the stalk";
    }
  }
}

// One broad tier and two narrow ones, each 0.42 tall.
TEST(OtherDrawingsTest, CedarHasOneBroadAndTwoNarrowTiers) {
  const Inspected cedar("cedar");
  ASSERT_EQ(cedar.parts.size(), 4u);
  const double HALF_WIDTHS[] = {32, 10, 10};
  const double BASES[] = {50, 42, 32};
  for (std::size_t tier = 0; tier < 3; ++tier) {
    const double half = HALF_WIDTHS[tier];
    const double base = BASES[tier];
    expectPoints(cedar.shape<Polygon>(1 + tier).points,
                 {{-half, base}, {0, base - 42}, {half, base}}, "tier " + std::to_string(tier));
  }
}

// ---- Tabernacle ----------------------------------------------------------------------

// Seven lamps at x = −0.54 … 0.54: the middle one on the shaft's top, the outermost ones
// at the ends of the third pair of arms.
TEST(OtherDrawingsTest, MenorahLampsSitOnTheShaftAndTheArms) {
  const Inspected menorah("menorah");
  ASSERT_EQ(menorah.parts.size(), 22u);
  expectLine(menorah.element(0), {0, 46}, {0, -20}, "shaft");
  for (int h = 1; h <= 3; ++h) {
    const double rise = 10 + 10.0 * (h - 1);  // outer arms leave lower: no two cross
    for (int side = 0; side < 2; ++side) {
      const double x = (side == 0 ? -18.0 : 18.0) * h;
      expectPoints(menorah.points(2 + 2 * std::size_t(h - 1) + side),
                   {{0, rise}, {x, rise}, {x, -20}}, "arm " + std::to_string(h));
    }
  }
  for (std::size_t lamp = 0; lamp < 7; ++lamp) {
    const double x = -54 + 18.0 * double(lamp);
    const std::string name = "lamp " + std::to_string(lamp);
    expectPoints(menorah.shape<Polygon>(8 + 2 * lamp).points,
                 {{x - 2.5, -20}, {x + 2.5, -20}, {x, -15}}, name + " cup");  // under its flame
    const Element& flame = menorah.element(9 + 2 * lamp);
    expectPoints(
        pathPoints(std::get<Path>(flame.shape).d),
        {{x, -24}, {x + 4, -28}, {x + 4, -34}, {x, -38}, {x - 4, -34}, {x - 4, -28}, {x, -24}},
        name + " flame");
    EXPECT_EQ(fillOf(flame), "gold");
    EXPECT_EQ(strokeOf(flame), "red");
  }
}

// Two slabs with round tops, 0.06 either side of the middle, each with five lines.
TEST(OtherDrawingsTest, TabletsAreTwoRoundToppedSlabs) {
  const Inspected tablets("tablets");
  ASSERT_EQ(tablets.parts.size(), 12u);
  for (std::size_t slab = 0; slab < 2; ++slab) {
    const double s = slab == 0 ? -1 : 1;
    expectPoints(tablets.points(slab),
                 {{6 * s, 45},
                  {6 * s, -25},
                  {6 * s, -45},
                  {26 * s, -45},
                  {46 * s, -45},
                  {46 * s, -25},
                  {46 * s, 45}},
                 "slab");
    for (std::size_t k = 0; k < 5; ++k) {
      const double y = -20 + 13.0 * double(k);
      expectLine(tablets.element(2 + 5 * slab + k), {14 * s, y}, {38 * s, y}, "writing");
    }
  }
}

// ---- Symbols -------------------------------------------------------------------------

// A glory of twelve faint rays behind an upright and a cross-bar with rounded corners.
TEST(OtherDrawingsTest, LatinCrossStandsInAGlory) {
  const Inspected cross("crosslatin");
  ASSERT_EQ(cross.parts.size(), 14u);
  for (std::size_t k = 0; k < 12; ++k) {
    const double degrees = 30.0 * double(k);
    expectLine(cross.element(k), around({0, -10}, 30, degrees), around({0, -10}, 62, degrees),
               "ray " + std::to_string(k));
    EXPECT_DOUBLE_EQ(cross.parts[k].opacity, 0.4);
  }
  const Rect& upright = cross.shape<Rect>(12);
  EXPECT_EQ(std::tie(upright.x, upright.y, upright.width, upright.height, upright.rx),
            std::make_tuple(-8.0, -50.0, 16.0, 100.0, 3.0));
  const Rect& bar = cross.shape<Rect>(13);
  EXPECT_EQ(std::tie(bar.x, bar.y, bar.width, bar.height, bar.rx),
            std::make_tuple(-32.0, -22.0, 64.0, 16.0, 3.0));
}

TEST(OtherDrawingsTest, ChiRhoCrossesTheRho) {
  const Inspected chiRho("chirho");
  ASSERT_EQ(chiRho.parts.size(), 4u);
  expectLine(chiRho.element(0), {-42, 42}, {42, -42}, "chi");
  expectLine(chiRho.element(1), {42, 42}, {-42, -42}, "chi");
  expectLine(chiRho.element(2), {0, 50}, {0, -50}, "rho");
  expectPoints(chiRho.points(3), {{0, -50}, {28, -50}, {28, -28}, {28, -10}, {0, -10}}, "bowl");
}

// The letters stand on their baseline y = 0.22, bold, gold with an ink edge.
TEST(OtherDrawingsTest, AlphaAndOmegaStandOnOneBaseline) {
  const Inspected letters("alphaomega");
  ASSERT_EQ(letters.parts.size(), 3u);
  const std::tuple<double, std::string> LETTERS[] = {{-32, "α"}, {32, "Ω"}};
  for (std::size_t k = 0; k < 2; ++k) {
    const Text& text = letters.shape<Text>(k);
    EXPECT_EQ(text.content, std::get<1>(LETTERS[k]));
    expectNear({text.x, text.y}, {std::get<0>(LETTERS[k]), 22}, text.content);
    EXPECT_EQ(text.baseline, TextBaseline::alphabetic);
    EXPECT_EQ(text.fontWeight, FontWeight::bold);
    EXPECT_NEAR(text.fontSize, 78, WRITTEN);
    EXPECT_EQ(fillOf(letters.element(k)), "gold");
    EXPECT_EQ(strokeOf(letters.element(k)), "ink");
    EXPECT_DOUBLE_EQ(widthInO(letters.element(k)), 0.3);
  }
}

// The three persons at the corners and God at the centre, linked in the listed order,
// the centre's disc drawn last.
TEST(OtherDrawingsTest, TrinityShieldLinksFourNodes) {
  const Inspected shield("trinityshield");
  ASSERT_EQ(shield.parts.size(), 11u);
  const Point P1{-34, -30}, P2{34, -30}, P3{0, 34}, Z{0, 0};
  const std::pair<Point, Point> LINKS[] = {{P1, P2}, {P1, Z}, {P2, Z}, {P3, Z}, {P2, P3}, {P3, P1}};
  for (std::size_t k = 0; k < 6; ++k) {
    expectLine(shield.element(1 + k), LINKS[k].first, LINKS[k].second, "link " + std::to_string(k));
  }
  const Point NODES[] = {P1, P2, P3, Z};
  for (std::size_t k = 0; k < 4; ++k) {
    expectDisc(shield.element(7 + k), NODES[k], 12, "node " + std::to_string(k));
    EXPECT_EQ(fillOf(shield.element(7 + k)), "face");
  }
}

// ---- Creation ------------------------------------------------------------------------

// The wave line: three half-waves 0.3 long from the start point (centred: from −0.45), the controls 0.15 along
// and a above, below, above; a is 0.08 unless stated (0.06 for the third day's seas).
TEST(OtherDrawingsTest, CreationWaveLines) {
  struct Wave {
    std::string_view key;
    std::size_t index;
    Point start;
    double amplitude;
    std::string_view colour;
  };
  const Wave WAVES[] = {
      {"day2firmament", 0, {-45, -40}, 8, "gold"}, {"day2firmament", 1, {-45, -50}, 8, "gold"},
      {"day2firmament", 3, {-45, 30}, 8, "green"}, {"day2firmament", 4, {-45, 42}, 8, "green"},
      {"day3land", 0, {-45, 34}, 6, "green"},      {"day3land", 1, {-45, 46}, 6, "green"},
  };
  for (const Wave& wave : WAVES) {
    const Inspected drawing(wave.key);
    const std::string name = std::string(wave.key) + " wave " + std::to_string(wave.index);
    const auto [x, y] = wave.start;
    const double a = wave.amplitude;
    expectPoints(drawing.points(wave.index),
                 {{x, y},
                  {x + 15, y - a},
                  {x + 30, y},
                  {x + 45, y + a},
                  {x + 60, y},
                  {x + 75, y - a},
                  {x + 90, y}},
                 name);
    EXPECT_EQ(strokeOf(drawing.element(wave.index)), wave.colour) << name;
    EXPECT_EQ(fillOf(drawing.element(wave.index)), "none") << name;
  }
}

// Light over the dark: a faint horizon and dark ground, twelve rays, the sun on top.
TEST(OtherDrawingsTest, FirstDayLightRisesOverTheDark) {
  const Inspected day("day1light");
  ASSERT_EQ(day.parts.size(), 15u);
  expectLine(day.element(0), {-70, 10}, {70, 10}, "horizon");
  EXPECT_DOUBLE_EQ(day.parts[0].opacity, 0.4);
  const Rect& dark = day.shape<Rect>(1);
  EXPECT_EQ(std::tie(dark.x, dark.y, dark.width, dark.height),
            std::make_tuple(-70.0, 10.0, 140.0, 50.0));
  EXPECT_EQ(fillOf(day.element(1)), "bg");  // dark in every theme: the darker of ink and bg
  EXPECT_EQ(strokeOf(day.element(1)), "none");
  EXPECT_DOUBLE_EQ(day.parts[1].opacity, 0.14);
  for (std::size_t k = 0; k < 12; ++k) {
    const double degrees = 30.0 * double(k);
    expectLine(day.element(2 + k), around({0, -12}, 26, degrees), around({0, -12}, 56, degrees),
               "ray " + std::to_string(k));
  }
  expectDisc(day.element(14), {0, -12}, 22, "sun");
  EXPECT_EQ(fillOf(day.element(14)), "gold");
}

// The moon opens to the right between its horns; the stars are ten-point polygons.
TEST(OtherDrawingsTest, FourthDayHasSunMoonAndStars) {
  const Inspected day("day4lights");
  ASSERT_EQ(day.parts.size(), 13u);
  for (std::size_t k = 0; k < 8; ++k) {
    const double degrees = 45.0 * double(k);
    expectLine(day.element(k), around({-28, -15}, 20, degrees), around({-28, -15}, 32, degrees),
               "ray " + std::to_string(k));
  }
  expectDisc(day.element(8), {-28, -15}, 18, "sun");
  // Outer edge: the left half of the circle of radius 0.24, upper horn to lower horn.
  const std::string& moon = day.shape<Path>(9).d;
  EXPECT_EQ(moon.rfind("M40 -42 A24 24 0 0 0 40 6 ", 0), 0u) << moon;
  const std::vector<Point> horns = pathPoints(moon);
  expectNear(horns.back(), {40, -42}, "the inner edge returns to the upper horn");
  const Point STARS[] = {{5, 34}, {30, 42}, {-40, 30}};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto [x, y] = STARS[k];
    expectPoints(day.shape<Polygon>(10 + k).points,
                 {{x, y - 6},
                  {x + 2, y},
                  {x + 8, y},
                  {x + 3, y + 4},
                  {x + 5, y + 10},
                  {x, y + 6},
                  {x - 5, y + 10},
                  {x - 3, y + 4},
                  {x - 8, y},
                  {x - 2, y}},
                 "star " + std::to_string(k));
    EXPECT_EQ(strokeOf(day.element(10 + k)), "none");
  }
}

// The rays fan over the upper half from 9 o'clock to 3 o'clock above a half sun; the
// evening star is drawn last.
TEST(OtherDrawingsTest, SeventhDaySunSetsOverTheHills) {
  const Inspected day("day7rest");
  ASSERT_EQ(day.parts.size(), 11u);
  for (std::size_t k = 0; k < 7; ++k) {
    const double degrees = 180 + 30.0 * double(k);
    expectLine(day.element(k), around({0, 12}, 24, degrees), around({0, 12}, 40, degrees),
               "ray " + std::to_string(k));
  }
  expectLine(day.element(0), {-24, 12}, {-40, 12}, "the first ray at 9 o'clock");
  expectLine(day.element(3), {0, -12}, {0, -28}, "the middle ray straight up");
  EXPECT_EQ(day.shape<Path>(7).d, "M-26 12 A26 26 0 0 1 26 12 Z");
  EXPECT_DOUBLE_EQ(day.parts[8].opacity, 0.5);
  EXPECT_EQ(fillOf(day.element(9)), "green");
  EXPECT_DOUBLE_EQ(day.parts[9].opacity, 0.8);
  expectPoints(day.points(10),
               {{40, -40},
                {43, -32},
                {51, -32},
                {45, -26},
                {47, -18},
                {40, -23},
                {33, -18},
                {35, -26},
                {29, -32},
                {37, -32}},
               "evening star");
  EXPECT_EQ(fillOf(day.element(10)), "gold");
  EXPECT_EQ(strokeOf(day.element(10)), "none");
}

// ---- Every pack ----------------------------------------------------------------------

// The stroke weights the parts are listed with, in o: how many primitives carry each
// fill, stroke and width.
TEST(OtherDrawingsTest, ListedStrokeWeightsAppear) {
  struct Weighted {
    std::string_view key, fill, stroke;
    double widthInO;
    std::size_t count;
  };
  const Weighted WEIGHTS[] = {
      {"vine", "none", "gold", 1.4, 1},
      {"vine", "none", "green", 0.7, 1},
      {"vine", "green", "ink", 0.5, 2},
      {"vine", "violet", "ink", 0.4, 11},
      {"olive", "none", "gold", 1.2, 1},
      {"olive", "green", "ink", 0.45, 5},
      {"olive", "gold", "ink", 0.4, 3},
      {"wheat", "none", "gold", 1.1, 1},
      {"wheat", "gold", "ink", 0.4, 12},
      {"wheat", "none", "gold", 0.5, 3},
      {"wheat", "green", "ink", 0.4, 2},
      {"fig", "none", "gold", 1, 1},
      {"fig", "green", "ink", 0.5, 1},
      {"fig", "violet", "ink", 0.5, 1},
      {"fig", "none", "gold", 0.6, 1},
      {"lily", "none", "green", 0.9, 1},
      {"lily", "green", "ink", 0.5, 2},
      {"lily", "bg2", "ink", 0.5, 6},
      {"lily", "none", "gold", 0.5, 3},
      {"mustard", "none", "gold", 1.2, 1},
      {"mustard", "green", "ink", 0.5, 6},
      {"mustard", "ink", "none", 0, 2},
      {"palm", "none", "gold", 1.6, 1},
      {"palm", "none", "green", 1.1, 5},
      {"palm", "gold", "ink", 0.3, 3},
      {"cedar", "none", "gold", 1.4, 1},
      {"cedar", "green", "ink", 0.5, 3},
      {"pomegranate", "red", "ink", 0.7, 1},
      {"pomegranate", "gold", "ink", 0.4, 4},
      {"pomegranate", "bg2", "ink", 0.5, 1},
      {"pomegranate", "red", "none", 0, 6},
      {"thorns", "none", "gold", 1.6, 1},
      {"thorns", "none", "ink", 0.5, 1},
      {"thorns", "none", "ink", 0.6, 16},
      {"almond", "none", "gold", 1.3, 1},
      {"almond", "bg2", "ink", 0.35, 20},
      {"almond", "gold", "none", 0, 4},
      {"treeoflife", "none", "gold", 0.9, 3},
      {"treeoflife", "none", "gold", 1.8, 1},
      {"treeoflife", "green", "ink", 0.45, 6},
      {"treeoflife", "gold", "ink", 0.3, 6},
      {"burningbush", "gold", "red", 0.4, 5},
      {"burningbush", "green", "ink", 0.5, 5},
      {"arkcov", "gold", "ink", 0.7, 1},
      {"arkcov", "gold", "ink", 0.6, 1},
      {"arkcov", "none", "gold", 1.1, 1},
      {"arkcov", "gold", "ink", 0.5, 2},
      {"arkcov", "gold", "ink", 0.4, 2},
      {"menorah", "none", "gold", 1.2, 1},
      {"menorah", "gold", "ink", 0.5, 1},
      {"menorah", "none", "gold", 1, 6},
      {"menorah", "gold", "red", 0.3, 7},
      {"incense", "gold", "ink", 0.7, 1},
      {"incense", "gold", "ink", 0.4, 2},
      {"incense", "none", "ink", 0.45, 1},
      {"incense", "none", "inkFaint", 0.7, 2},
      {"showbread", "gold", "ink", 0.6, 1},
      {"showbread", "none", "gold", 1.1, 2},
      {"showbread", "none", "gold", 0.9, 1},
      {"showbread", "face", "ink", 0.4, 12},
      {"laver", "gold", "ink", 0.7, 1},
      {"laver", "none", "bg2", 0.7, 1},
      {"laver", "none", "gold", 1.4, 1},
      {"laver", "gold", "ink", 0.5, 1},
      {"tablets", "face", "ink", 0.7, 2},
      {"tablets", "none", "ink", 0.4, 10},
      {"shofar", "face", "ink", 0.7, 1},
      {"shofar", "bg2", "ink", 0.5, 1},
      {"temple", "gold", "ink", 0.5, 3},
      {"temple", "face", "ink", 0.5, 4},
      {"temple", "gold", "ink", 0.6, 1},
      {"crosslatin", "none", "gold", 0.5, 12},
      {"crosslatin", "gold", "ink", 0.6, 2},
      {"ichthys", "none", "gold", 1.3, 2},
      {"ichthys", "gold", "none", 0, 1},
      {"chirho", "none", "gold", 1.3, 4},
      {"alphaomega", "gold", "ink", 0.3, 2},
      {"alphaomega", "none", "gold", 0.9, 1},
      {"anchor", "none", "gold", 1.2, 1},
      {"anchor", "none", "gold", 1, 2},
      {"anchor", "none", "gold", 1.1, 2},
      {"anchor", "gold", "none", 0, 2},
      {"chalicebread", "bg2", "ink", 0.6, 1},
      {"chalicebread", "none", "gold", 0.6, 1},
      {"chalicebread", "none", "gold", 0.5, 4},
      {"chalicebread", "gold", "ink", 0.6, 1},
      {"chalicebread", "none", "gold", 1, 1},
      {"chalicebread", "none", "gold", 1.2, 1},
      {"loavesfish", "face", "ink", 0.5, 2},
      {"loavesfish", "gold", "ink", 0.7, 1},
      {"loavesfish", "face", "ink", 0.4, 5},
      {"trinityshield", "none", "gold", 0.8, 7},
      {"trinityshield", "face", "ink", 0.6, 4},
      {"day1light", "none", "ink", 0.5, 1},
      {"day1light", "none", "gold", 0.7, 12},
      {"day1light", "gold", "ink", 0.5, 1},
      {"day2firmament", "none", "gold", 0.6, 2},
      {"day2firmament", "none", "gold", 1.2, 1},
      {"day2firmament", "none", "green", 0.6, 2},
      {"day3land", "none", "green", 0.5, 2},
      {"day3land", "gold", "ink", 0.5, 1},
      {"day3land", "none", "gold", 0.9, 1},
      {"day3land", "green", "ink", 0.4, 3},
      {"day4lights", "none", "gold", 0.6, 8},
      {"day4lights", "gold", "ink", 0.4, 2},
      {"day4lights", "gold", "none", 0, 3},
      {"day5fishbirds", "none", "ink", 0.7, 2},
      {"day5fishbirds", "none", "gold", 0.5, 3},
      {"day5fishbirds", "face", "ink", 0.5, 1},
      {"day5fishbirds", "none", "ink", 0.5, 2},
      {"day6beasts", "face", "ink", 0.6, 1},
      {"day6beasts", "none", "ink", 0.8, 5},
      {"day6beasts", "gold", "ink", 0.5, 1},
      {"day6beasts", "none", "ink", 0.5, 1},
      {"day6beasts", "none", "ink", 0.9, 3},
      {"day7rest", "none", "gold", 0.55, 7},
      {"day7rest", "gold", "ink", 0.4, 1},
      {"day7rest", "none", "ink", 0.5, 1},
      {"day7rest", "green", "ink", 0.4, 1},
      {"day7rest", "gold", "none", 0, 1},
  };
  for (const Weighted& w : WEIGHTS) {
    const Inspected drawing(w.key);
    std::size_t count = 0;
    for (const InspectedElement& part : drawing.parts) {
      const Element& element = *part.element;
      if (fillOf(element) == w.fill && strokeOf(element) == w.stroke &&
          std::abs(widthInO(element) - w.widthInO) < 1e-9) {
        ++count;
      }
    }
    EXPECT_EQ(count, w.count) << w.key << " " << w.fill << "/" << w.stroke << " " << w.widthInO;
  }
}

// The parts drawn faded, and how faint.
TEST(OtherDrawingsTest, ListedOpacitiesAppear) {
  struct Faded {
    std::string_view key, stroke;
    double opacity;
    std::size_t count;
  };
  const Faded FADED[] = {
      {"crosslatin", "gold", 0.4, 12}, {"chalicebread", "gold", 0.6, 4},
      {"day1light", "ink", 0.4, 1},    {"day1light", "none", 0.14, 1},
      {"day3land", "ink", 0.85, 1},    {"day5fishbirds", "gold", 0.6, 3},
      {"day7rest", "ink", 0.5, 1},     {"day7rest", "ink", 0.8, 1},
  };
  for (const Faded& f : FADED) {
    const Inspected drawing(f.key);
    std::size_t count = 0;
    for (const InspectedElement& part : drawing.parts) {
      if (strokeOf(*part.element) == f.stroke && part.opacity == f.opacity) ++count;
    }
    EXPECT_EQ(count, f.count) << f.key << " " << f.stroke << " " << f.opacity;
  }
}

// ---- Goldens -------------------------------------------------------------------------

// Golden SVG files of a few drawings with full geometry, at the dial's default placement.
TEST(OtherDrawingsTest, GoldenSvg) {
  expectGoldenSvgs({"vine", "thorns", "menorah", "crosslatin", "day1light"});
}

}  // namespace
}  // namespace velmora
