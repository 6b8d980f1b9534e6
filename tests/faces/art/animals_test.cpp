// The animal drawings on the display list: the drawings with full geometry where it is
// given, the stroke weights and turns their parts are listed with, and golden SVG files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

#include "app/core/palette.h"
#include "app/faces/art/art_registry.h"
#include "app/faces/art/art_view.h"
#include "tests/faces/art/art_inspection.h"

namespace velmora {
namespace {

constexpr double O = STROKE_UNIT * INSPECTION_R;  // the stroke unit on the inspected list

// Canvas numbers are written with 3 decimals.
constexpr double WRITTEN = 0.0005;

std::string_view token(const std::string& color) { return markerTokenName(color); }

double strokeWidth(const Element& element) { return element.paint.strokeWidth.value_or(0); }

// Copies of the primitives of `key` whose fill and stroke are the given tokens ("none"
// for none) and whose stroke is `widthInO` wide.
std::vector<Element> partsPainted(std::string_view key, std::string_view fill,
                                  std::string_view stroke, double widthInO) {
  std::vector<Element> found;
  const DisplayList drawing = inspectionDrawing(key);
  for (const InspectedElement& part : primitivesOf(drawing)) {
    const Paint& paint = part.element->paint;
    const std::string_view fillName = paint.fill == "none" ? "none" : token(paint.fill);
    const std::string_view strokeName = paint.stroke.empty() ? "none" : token(paint.stroke);
    if (fillName == fill && strokeName == stroke &&
        std::abs(strokeWidth(*part.element) - widthInO * O) < 1e-9) {
      found.push_back(*part.element);
    }
  }
  return found;
}

Point polar(double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

void expectNear(Point actual, Point expected, std::string_view what) {
  EXPECT_NEAR(actual.x, expected.x, WRITTEN) << what;
  EXPECT_NEAR(actual.y, expected.y, WRITTEN) << what;
}

// The mane is one gold path of twelve petals: petal k starts at 30k° from the +x axis on
// radius 0.62, bulges to 0.95 at 30k + 7.5° and ends at 30k + 15°, so one petal starts at
// 3 o'clock and a 15° gap follows each.
TEST(AnimalDrawingsTest, LionManeHasTwelvePetalsFromThreeOClock) {
  auto mane = partsPainted("lion", "gold", "ink", 0.7);
  std::erase_if(mane, [](const Element& part) { return !std::holds_alternative<Path>(part.shape); });
  ASSERT_EQ(mane.size(), 1u);
  const Element& path = mane[0];
  EXPECT_EQ(path.paint.strokeLinejoin, LineJoin::round);
  const std::vector<Point> points = pathPoints(std::get<Path>(path.shape).d);
  ASSERT_EQ(points.size(), 36u);
  for (int k = 0; k < 12; ++k) {
    const std::string petal = "petal " + std::to_string(k);
    expectNear(points[3 * k], polar(62, 30.0 * k), petal + " start");
    expectNear(points[3 * k + 1], polar(95, 30.0 * k + 7.5), petal + " tip");
    expectNear(points[3 * k + 2], polar(62, 30.0 * k + 15), petal + " end");
  }
  expectNear(points[0], {62, 0}, "the first petal starts at 3 o'clock");
}

// Nine shafts fan from (0, 0.12), gold and green in turn; the middle one is gold and
// stands straight up to (0, −0.7).
TEST(AnimalDrawingsTest, PeacockMiddleFeatherIsGoldAndStraightUp) {
  const DisplayList drawing = inspectionDrawing("peacock");
  const auto parts = primitivesOf(drawing);
  ASSERT_GE(parts.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const Element& shaft = *parts[k].element;
    const auto* line = std::get_if<Line>(&shaft.shape);
    ASSERT_NE(line, nullptr) << k;
    EXPECT_EQ(token(shaft.paint.stroke), k % 2 == 0 ? "gold" : "green") << k;
    EXPECT_DOUBLE_EQ(strokeWidth(shaft), 0.8 * O) << k;
    EXPECT_EQ(shaft.paint.strokeLinecap, LineCap::round) << k;
    expectNear({line->x1, line->y1}, {0, 12}, "base");
  }
  const auto& middle = std::get<Line>(parts[4].element->shape);
  expectNear({middle.x2, middle.y2}, {0, -70}, "middle tip");
  EXPECT_EQ(token(parts[4].element->paint.stroke), "gold");
}

// The rainbow bands and the serpent's body are sized in r, not in the stroke unit.
TEST(AnimalDrawingsTest, RainbowAndSerpentWidthsAreInR) {
  const DisplayList ark = inspectionDrawing("ark");  // the primitives point into it
  const auto rainbow = primitivesOf(ark);
  ASSERT_GE(rainbow.size(), 3u);
  const char* bands[] = {"gold", "red", "green"};
  for (int band = 0; band < 3; ++band) {
    const Element& arc = *rainbow[band].element;
    EXPECT_EQ(token(arc.paint.stroke), bands[band]);
    EXPECT_EQ(arc.paint.fill, "none");
    EXPECT_DOUBLE_EQ(strokeWidth(arc), 6);
  }
  const auto body = partsPainted("serpent", "none", "gold", 0.2 / STROKE_UNIT);
  ASSERT_EQ(body.size(), 1u);
  const std::vector<Point> points = pathPoints(std::get<Path>(body[0].shape).d);
  expectNear(points.front(), {-72, 50}, "tail");
  expectNear(points.back(), {28, -52}, "neck");

  // They scale with the drawing's size alone.
  DisplayList large;
  ArtView(large, "ark", 500, 382.4, 196, markerPalette());
  const auto& group = std::get<Group>(large[0].shape);
  EXPECT_NEAR(group.children[0].paint.strokeWidth.value_or(0), 0.06 * 196, 1e-9);
}

// Stroke weights the parts are listed with, in o, and how many parts carry them.
TEST(AnimalDrawingsTest, ListedStrokeWeightsAppear) {
  struct Weighted {
    std::string_view key, fill, stroke;
    double widthInO;
    std::size_t count;
  };
  const Weighted WEIGHTS[] = {
      {"lamb", "face", "ink", 0.7, 8},        // wool
      {"lamb", "bg2", "ink", 0.8, 2},         // ears
      {"lion", "gold", "ink", 0.7, 3},        // mane and ears
      {"lion", "none", "ink", 0.5, 4},        // whiskers
      {"dove", "face", "ink", 0.8, 1},        // wing
      {"fish", "gold", "ink", 0.8, 2},        // tail and dorsal fin
      {"deer", "none", "ink", 0.9, 6},        // antlers
      {"ox", "none", "gold", 1.3, 2},         // horns
      {"rooster", "none", "ink", 1.3, 2},     // outer sickle feathers
      {"rooster", "none", "gold", 1.3, 1},    // middle sickle feather
      {"camel", "none", "ink", 1.4, 4},       // legs
      {"ram", "none", "gold", 1.4, 2},        // horns
      {"horse", "none", "ink", 1.5, 4},       // legs
      {"goat", "none", "gold", 1.2, 2},       // horns
      {"butterfly", "gold", "ink", 0.7, 2},   // upper wings
      {"butterfly", "face", "ink", 0.7, 2},   // lower wings
      {"elephant", "none", "ink", 2.4, 4},    // legs
      {"rabbit", "none", "ink", 0.35, 2},     // whiskers
      {"peacock", "gold", "ink", 0.4, 9},     // feather eyes
      {"peacock", "none", "ink", 1.2, 1},     // neck
      {"ark", "bg2", "ink", 0.8, 1},          // cabin
      {"ark", "face", "ink", 0.45, 2},        // windows
  };
  for (const Weighted& w : WEIGHTS) {
    EXPECT_EQ(partsPainted(w.key, w.fill, w.stroke, w.widthInO).size(), w.count)
        << w.key << " " << w.fill << "/" << w.stroke << " " << w.widthInO;
  }
}

// Discs and ellipses placed and sized as listed (in r), with their fill.
TEST(AnimalDrawingsTest, ListedDiscsAndEllipsesSitWhereListed) {
  struct Listed {
    std::string_view key, fill;
    Point centre;
    double rx, ry;  // equal for a disc
  };
  const Listed PARTS[] = {
      {"dove", "bg2", {0.62, -0.22}, 0.17, 0.17},       // head
      {"dove", "green", {1.18, -0.02}, 0.08, 0.035},    // leaves of the twig
      {"lion", "face", {0, 0}, 0.6, 0.6},               // face
      {"fish", "bg2", {0.66, -0.08}, 0.06, 0.06},       // eye
      {"donkey", "face", {-0.22, -0.6}, 0.12, 0.32},    // ears
      {"donkey", "face", {0.22, -0.6}, 0.12, 0.32},
      {"rooster", "face", {0.34, -0.22}, 0.24, 0.24},   // head
      {"goat", "face", {-0.4, -0.22}, 0.18, 0.08},      // ears
      {"goat", "ink", {-0.14, -0.14}, 0.06, 0.035},     // slit eyes
      {"owl", "bg2", {-0.22, -0.3}, 0.22, 0.22},        // eye discs and pupils
      {"owl", "ink", {0.22, -0.3}, 0.1, 0.1},
      {"butterfly", "ink", {0, 0.02}, 0.06, 0.32},      // body
      {"peacock", "face", {0, 0.4}, 0.16, 0.24},        // body
      {"pig", "face", {0, 0.06}, 0.52, 0.46},           // head
  };
  for (const Listed& listed : PARTS) {
    const DisplayList drawing = inspectionDrawing(listed.key);
    bool found = false;
    for (const InspectedElement& part : primitivesOf(drawing)) {
      if (token(part.element->paint.fill) != listed.fill) continue;
      Point centre{};
      double rx = 0, ry = 0;
      if (const auto* circle = std::get_if<Circle>(&part.element->shape)) {
        centre = {circle->cx, circle->cy};
        rx = ry = circle->r;
      } else if (const auto* ellipse = std::get_if<Ellipse>(&part.element->shape)) {
        centre = {ellipse->cx, ellipse->cy};
        rx = ellipse->rx;
        ry = ellipse->ry;
      } else {
        continue;
      }
      const double r = INSPECTION_R;
      found = found || (std::abs(centre.x - listed.centre.x * r) < 1e-9 &&
                        std::abs(centre.y - listed.centre.y * r) < 1e-9 &&
                        std::abs(rx - listed.rx * r) < 1e-9 && std::abs(ry - listed.ry * r) < 1e-9);
    }
    EXPECT_TRUE(found) << listed.key << " " << listed.fill << " at (" << listed.centre.x << ", "
                       << listed.centre.y << ")";
  }
}

// Paired parts turned by the listed angles: the left one as listed, the right one mirrored.
TEST(AnimalDrawingsTest, PairedPartsTurnAsListed) {
  struct TurnedPair {
    std::string_view key;
    double leftDegrees;
  };
  const TurnedPair PAIRS[] = {
      {"lamb", 20},  {"deer", -25}, {"ox", -20},    {"donkey", -12},
      {"ram", -15},  {"goat", 15},  {"rabbit", -8},
  };
  for (const TurnedPair& pair : PAIRS) {
    const DisplayList drawing = inspectionDrawing(pair.key);
    int left = 0, right = 0;
    for (const InspectedElement& part : primitivesOf(drawing)) {
      const auto* ellipse = std::get_if<Ellipse>(&part.element->shape);
      if (ellipse == nullptr || part.rotations.empty()) continue;
      if (ellipse->cx < 0 && part.rotations[0].degrees == pair.leftDegrees) ++left;
      if (ellipse->cx > 0 && part.rotations[0].degrees == -pair.leftDegrees) ++right;
      EXPECT_EQ(part.rotations[0].cx, ellipse->cx) << pair.key;
      EXPECT_EQ(part.rotations[0].cy, ellipse->cy) << pair.key;
    }
    EXPECT_GE(left, 1) << pair.key;
    EXPECT_EQ(left, right) << pair.key;
  }
}

// Body, tail and head of the raven are black in every theme: ink on a light theme, the
// background on a dark one (where ink is light), edged in ink so they show on the face.
TEST(AnimalDrawingsTest, RavenIsDarkInEveryTheme) {
  const std::pair<const char*, std::string Palette::*> themes[] = {{"ivory", &Palette::ink},
                                                                   {"midnight", &Palette::bg}};
  for (const auto& [theme, darkest] : themes) {
    const Palette& tc = paletteFor(theme);
    DisplayList drawn;
    ArtView(drawn, "raven", 0, 0, 100, tc);
    ASSERT_EQ(drawn.size(), 1u);
    const DisplayList& parts = std::get<Group>(drawn[0].shape).children;
    ASSERT_GE(parts.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(parts[k].paint.fill, tc.*darkest) << theme << " " << k;
      EXPECT_EQ(parts[k].paint.stroke, tc.ink) << theme << " " << k;
    }
  }
}

// The animals fit the circle of radius r: none reaches further than the lamb's outer wool
// with its outline (1.04 r + half a stroke), except the dove, whose olive twig reaches out
// to about 1.35 r.
TEST(AnimalDrawingsTest, AnimalsFitTheirFrame) {
  for (const ArtDrawing& animal : animalDrawings()) {
    double reach = 0;
    const DisplayList drawing = inspectionDrawing(animal.key);
    for (const InspectedElement& part : primitivesOf(drawing)) {
      for (const BoundPoint& bound : boundPointsOf(part)) {
        reach = std::max(reach, std::hypot(bound.point.x, bound.point.y) + bound.margin);
      }
    }
    if (animal.key == "dove") {
      EXPECT_NEAR(reach, 1.35, 0.03);
    } else {
      EXPECT_LE(reach, 1.04 + 0.35 * STROKE_UNIT + 1e-9) << animal.key;
    }
  }
}

// Golden SVG files of the drawings with full geometry, at the dial's default placement.
TEST(AnimalDrawingsTest, GoldenSvg) { expectGoldenSvgs({"lamb", "lion", "peacock", "ark"}); }

}  // namespace
}  // namespace velmora
