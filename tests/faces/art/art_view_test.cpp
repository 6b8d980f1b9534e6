// The illustration system, checked over every drawing: keys, the one translated group,
// the frame, and colours taken only from the palette.
#include "app/faces/art/art_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/core/palette.h"
#include "app/faces/art/art_registry.h"
#include "app/faces/catalogue.h"
#include "tests/faces/art/art_inspection.h"

namespace velmora {
namespace {

// The colour roles a drawing may use.
// `bg` is there as the dark of a dark theme (the raven, the first day's dark).
const std::set<std::string_view> ART_TOKENS{"ink",   "face",  "bg2",    "gold",   "green",
                                            "red",   "violet", "inkDim", "inkFaint", "bg"};

// Drawings reach a little beyond the circle of radius r (the dove's twig to 1.35 r), never
// past 1.4 r, so nothing flies off the face.
constexpr double FRAME_BOUND = 1.4;

std::vector<std::string_view> drawnKeys() {
  std::vector<std::string_view> keys;
  for (std::string_view key : ALL_ART_KEYS) {
    if (findArtDrawing(key) != nullptr) keys.push_back(key);
  }
  return keys;
}

// Every illustrated dial of the catalogue draws its illustration, and the catalogue's
// art keys are the 59 this test knows.
TEST(ArtViewTest, EveryArtKeyOfTheCatalogueDraws) {
  std::set<std::string_view> catalogueKeys;
  for (const Pack& pack : allPacks()) {
    for (const Dial& dial : pack.dials) {
      if (dial.art.empty()) continue;
      catalogueKeys.insert(dial.art);
      DisplayList list;
      ArtView(list, dial.art, 500, 382.4, 196, markerPalette());
      ASSERT_EQ(list.size(), 1u) << dial.id << " draws no art " << dial.art;
      EXPECT_FALSE(std::get<Group>(list[0].shape).children.empty()) << dial.art;
    }
  }
  EXPECT_EQ(catalogueKeys, std::set<std::string_view>(ALL_ART_KEYS.begin(), ALL_ART_KEYS.end()));
  for (std::string_view key : ALL_ART_KEYS) {
    EXPECT_NE(findArtDrawing(key), nullptr) << key;
  }
}

TEST(ArtViewTest, UnknownKeysDrawNothing) {
  for (std::string_view key : {"", "Lamb", "lamb ", " lamb", "unicorn", "day8rest", "lam",
                               "\xFF", "plain"}) {
    DisplayList list;
    ArtView(list, key, 500, 382.4, 196, markerPalette());
    EXPECT_TRUE(list.empty()) << key;
    EXPECT_EQ(findArtDrawing(key), nullptr) << key;
  }
}

TEST(ArtViewTest, TablesHoldOnlyCatalogueKeysEachOnce) {
  std::set<std::string_view> seen;
  for (auto table : {animalDrawings, plantDrawings, tabernacleDrawings, symbolDrawings,
                     creationDrawings}) {
    for (const ArtDrawing& drawing : table()) {
      EXPECT_TRUE(seen.insert(drawing.key).second) << "twice: " << drawing.key;
      EXPECT_NE(std::find(ALL_ART_KEYS.begin(), ALL_ART_KEYS.end(), drawing.key),
                ALL_ART_KEYS.end())
          << "not a catalogue key: " << drawing.key;
    }
  }
}

// A drawing is one group moved to the origin it is given, appended after what the list
// already holds, with primitives inside it.
TEST(ArtViewTest, DrawsOneGroupTranslatedToItsOrigin) {
  for (std::string_view key : drawnKeys()) {
    DisplayList list(1);
    ArtView(list, key, 512.5, 382.4, 196, markerPalette());
    ASSERT_EQ(list.size(), 2u) << key;
    const Element& drawing = list.back();
    const auto* group = std::get_if<Group>(&drawing.shape);
    ASSERT_NE(group, nullptr) << key;
    EXPECT_FALSE(group->children.empty()) << key;
    ASSERT_EQ(drawing.transform.size(), 1u) << key;
    const auto* translate = std::get_if<Translate>(&drawing.transform.front());
    ASSERT_NE(translate, nullptr) << key;
    EXPECT_EQ(translate->x, 512.5) << key;
    EXPECT_EQ(translate->y, 382.4) << key;
  }
}

// On a small dial no stroke is thinner than the least width asked for (a pixel there);
// asking for nothing leaves every drawing exactly as drawn.
TEST(ArtViewTest, SmallDialsKeepEveryStrokeAPixelWide) {
  const Palette& tc = paletteFor("volcanic");
  constexpr double ONE_PIXEL_AT_48 = 1000.0 / 48;
  for (std::string_view key : drawnKeys()) {
    DisplayList asDrawn, unchanged, small;
    ArtView(asDrawn, key, 500, 380, 196, tc);
    ArtView(unchanged, key, 500, 380, 196, tc, 0);
    ArtView(small, key, 500, 380, 196, tc, ONE_PIXEL_AT_48);
    EXPECT_EQ(asDrawn, unchanged) << key;
    for (const InspectedElement& inspected : primitivesOf(small)) {
      if (const auto width = inspected.element->paint.strokeWidth) {
        EXPECT_GE(*width, ONE_PIXEL_AT_48) << key;
      }
    }
  }
}

TEST(ArtViewTest, EveryDrawingStaysWithinItsFrame) {
  for (std::string_view key : drawnKeys()) {
    const DisplayList drawing = inspectionDrawing(key);
    for (const InspectedElement& inspected : primitivesOf(drawing)) {
      for (const BoundPoint& bound : boundPointsOf(inspected)) {
        const double reach = std::hypot(bound.point.x, bound.point.y) + bound.margin;
        EXPECT_LE(reach, FRAME_BOUND) << key << " reaches (" << bound.point.x << ", "
                                      << bound.point.y << ")";
      }
    }
  }
}

// With a palette of distinct marker colours, every colour on the list names one of the
// drawings' colour roles: no literal colours, no tokens outside the roles.
TEST(ArtViewTest, EveryColourIsAnArtToken) {
  for (std::string_view key : drawnKeys()) {
    const DisplayList drawing = inspectionDrawing(key);
    for (const InspectedElement& inspected : primitivesOf(drawing)) {
      for (const std::string& color :
           {inspected.element->paint.fill, inspected.element->paint.stroke}) {
        if (color.empty() || color == "none") continue;
        EXPECT_TRUE(ART_TOKENS.count(markerTokenName(color)) == 1)
            << key << " paints with " << color;
      }
    }
  }
}

// The kit's leaf: base point, tip 1.5 v above it, turned about the base.
TEST(ArtKitTest, LeafStandsOnItsBaseAndTurnsAboutIt) {
  ArtPen pen(100, markerPalette());
  leafShape(pen, 0.5, 0.25, -30, 0.2);
  const DisplayList list = pen.take();
  ASSERT_EQ(list.size(), 1u);
  const auto& leaf = std::get<Path>(list[0].shape);
  EXPECT_EQ(leaf.d, "M50 25 C36 21 40 1 50 -5 C60 1 64 21 50 25 Z");
  EXPECT_EQ(list[0].paint.fill, markerPalette().green);
  EXPECT_EQ(list[0].paint.stroke, markerPalette().ink);
  EXPECT_DOUBLE_EQ(*list[0].paint.strokeWidth, 2.5);  // 0.5 o
  ASSERT_EQ(list[0].transform.size(), 1u);
  const auto& turn = std::get<Rotate>(list[0].transform[0]);
  EXPECT_EQ(turn.degrees, -30);
  EXPECT_EQ(turn.cx, 50);
  EXPECT_EQ(turn.cy, 25);
}

// A paired part is drawn as written, then the same shapes again in a group mirrored about
// x = 0, which draws them mirrored: points, turns, arc sweeps and rectangles.
TEST(ArtKitTest, PairDrawsTheMirrorImage) {
  ArtPen pen(100, markerPalette());
  pen.pair([](ArtPen& side) {
    side.path("M -0.5 0.1 Q -0.3 -0.2 -0.1 0 A 0.2 0.2 0 0 1 -0.1 0.3 l -0.1 0.05 Z",
              stroked(ArtColor::ink, 1));
    side.ellipse({-0.4, -0.2}, 0.1, 0.2, outlined(ArtColor::face), -25);
    side.rect({-0.6, 0.2}, 0.3, 0.1, filled(ArtColor::gold));
  });
  const DisplayList list = pen.take();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[3].transform, (Transform{Scale{-1, 1}}));
  EXPECT_EQ(std::get<Group>(list[3].shape).children, DisplayList(list.begin(), list.begin() + 3));
  const std::vector<InspectedElement> drawn = primitivesOf(list);
  ASSERT_EQ(drawn.size(), 6u);
  EXPECT_EQ(std::get<Path>(drawn[0].element->shape).d,
            "M-50 10 Q-30 -20 -10 0 A20 20 0 0 1 -10 30 l-10 5 Z");
  EXPECT_EQ(pathPoints(std::get<Path>(drawn[3].element->shape).d),
            pathPoints("M50 10 Q30 -20 10 0 A20 20 0 0 0 10 30 l10 5 Z"));
  EXPECT_EQ(drawn[1].rotations.at(0).degrees, -25);
  EXPECT_EQ(drawn[4].rotations.at(0).degrees, 25);
  EXPECT_EQ(drawn[4].rotations.at(0).cx, 40);
  EXPECT_EQ(std::get<Ellipse>(drawn[4].element->shape).cx, 40);
  const auto& rightRect = std::get<Rect>(drawn[5].element->shape);
  EXPECT_DOUBLE_EQ(rightRect.x, 30);
  EXPECT_DOUBLE_EQ(rightRect.width, 30);
}

// The mirrored copy of a paired path traces the outline that mirroring by rewriting its
// path text gave (each x negated, arc rotations and sweeps reversed): the same shape drawn
// twice, the paint they share written once around both.
TEST(ArtKitTest, MirroredPairTracesTheOutlineOfTheRewrittenText) {
  struct Case {
    const char* why;
    const char* unitPath;
    const char* rewritten;  // the mirror image as the rewritten text placed it, r = 100
  };
  const Case cases[] = {
      {"curves, a circular arc and relative steps",
       "M -0.5 0.1 Q -0.3 -0.2 -0.1 0 A 0.2 0.2 0 0 1 -0.1 0.3 l -0.1 0.05 Z",
       "M50 10 Q30 -20 10 0 A20 20 0 0 0 10 30 l10 5 Z"},
      {"a turned elliptical arc, the large one", "M -0.6 0 A 0.3 0.15 30 1 0 -0.2 0.1",
       "M60 0 A30 15 -30 1 1 20 10"},
      {"cubic curves, absolute and relative",
       "M -0.4 -0.2 C -0.7 0 -0.5 0.4 -0.2 0.5 c 0.1 0 0.2 -0.1 0.2 -0.3",
       "M40 -20 C70 0 50 40 20 50 c-10 0 -20 -10 -20 -30"},
  };
  for (const Case& c : cases) {
    ArtPen pen(100, markerPalette());
    pen.pair([&](ArtPen& side) { side.path(c.unitPath, outlined(ArtColor::gold)); });
    const DisplayList list = pen.take();
    ASSERT_EQ(list.size(), 1u) << c.why;
    EXPECT_EQ(list[0].paint.fill, markerPalette().gold) << c.why;
    const auto& both = std::get<Group>(list[0].shape).children;
    ASSERT_EQ(both.size(), 2u) << c.why;
    const Element& mirror = both[1];
    const Element& copy = std::get<Group>(mirror.shape).children.at(0);
    EXPECT_EQ(copy, both[0]) << c.why;
    const std::vector<Point> traced = outlineOf(std::get<Path>(copy.shape).d, mirror.transform);
    const std::vector<Point> expected = outlineOf(c.rewritten);
    ASSERT_EQ(traced.size(), expected.size()) << c.why;
    for (std::size_t i = 0; i < traced.size(); ++i) {
      EXPECT_NEAR(traced[i].x, expected[i].x, 1e-9) << c.why << ", point " << i;
      EXPECT_NEAR(traced[i].y, expected[i].y, 1e-9) << c.why << ", point " << i;
    }
  }
}

// The creation wave: three half-waves of 0.3, rising first.
TEST(ArtKitTest, WaveLineAlternatesFromARise) {
  ArtPen pen(100, markerPalette());
  waveLine(pen, {-0.6, 0.3}, stroked(ArtColor::green, 0.6), 0.06);
  const DisplayList list = pen.take();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(std::get<Path>(list[0].shape).d, "M-60 30 Q-45 24 -30 30 Q-15 36 0 30 Q15 24 30 30");
  EXPECT_EQ(list[0].paint.fill, "none");
}

}  // namespace
}  // namespace velmora
