#include <gtest/gtest.h>

#include <cmath>

#include "app/core/translate.h"
#include "app/faces/band_layout.h"
#include "app/faces/dial_view.h"
#include "app/faces/geometry.h"
#include "app/core/number_format.h"
#include "app/faces/pointer_angles.h"
#include "app/faces/ring_drawing.h"
#include "dial_inspection.h"

namespace velmora {
namespace {

constexpr Layers MONTH_AND_DATE{.month = true, .date = true};
constexpr Layers ALL_RINGS{.season = true, .month = true, .date = true, .week = true};
constexpr Layers EVERYTHING{.season = true, .month = true, .date = true, .week = true,
                            .prayer = true, .verse = true};

void expectBand(const std::optional<Band>& band, double out, double in, double mid) {
  ASSERT_TRUE(band.has_value());
  EXPECT_NEAR(band->out, out, 1e-9);
  EXPECT_NEAR(band->in, in, 1e-9);
  EXPECT_NEAR(band->mid, mid, 1e-9);
}

TEST(BandLayoutTest, DefaultRingsLeaveAFaceOf424) {
  const BandLayout layout = layoutBands(MONTH_AND_DATE, Rings::normal);
  EXPECT_FALSE(layout.band(RingLayer::season));
  expectBand(layout.band(RingLayer::month), 490, 458, 474);
  expectBand(layout.band(RingLayer::date), 458, 424, 441);
  EXPECT_FALSE(layout.band(RingLayer::week));
  EXPECT_DOUBLE_EQ(layout.faceR, 424);
}

TEST(BandLayoutTest, AllFourRingsFromTheOutsideIn) {
  const BandLayout layout = layoutBands(ALL_RINGS, Rings::normal);
  expectBand(layout.band(RingLayer::season), 490, 464, 477);
  expectBand(layout.band(RingLayer::month), 464, 432, 448);
  expectBand(layout.band(RingLayer::date), 432, 398, 415);
  expectBand(layout.band(RingLayer::week), 398, 370, 384);
  EXPECT_DOUBLE_EQ(layout.faceR, 370);
}

TEST(BandLayoutTest, ThinRingsAreNarrower) {
  const BandLayout layout = layoutBands(MONTH_AND_DATE, Rings::thin);
  expectBand(layout.band(RingLayer::month), 490, 470.16, 480.08);
  expectBand(layout.band(RingLayer::date), 470.16, 449.08, 459.62);
  EXPECT_NEAR(layout.faceR, 449.08, 1e-9);
}

TEST(BandLayoutTest, NoRingsOrHiddenRingsLeaveTheWholeFace) {
  for (const auto& [layers, rings] : {std::pair{Layers{}, Rings::normal},
                                      std::pair{Layers{.verse = true}, Rings::thin},
                                      std::pair{EVERYTHING, Rings::hidden}}) {
    const BandLayout layout = layoutBands(layers, rings);
    for (RingLayer layer : RING_LAYERS) EXPECT_FALSE(layout.band(layer));
    EXPECT_DOUBLE_EQ(layout.faceR, 490);
  }
}

TEST(BandLayoutTest, TheCacheHoldsTheSameLayoutForEveryCombination) {
  for (int mask = 0; mask < 64; ++mask) {
    const Layers layers{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0,
                        (mask & 16) != 0, (mask & 32) != 0};
    for (Rings rings : {Rings::normal, Rings::thin, Rings::hidden}) {
      const BandLayout expected = layoutBands(layers, rings);
      const BandLayout& cached = cachedBands(layers, rings);
      EXPECT_EQ(cached.bands, expected.bands);
      EXPECT_EQ(cached.faceR, expected.faceR);
    }
  }
}

TEST(PointerAnglesTest, FollowTheYearTheMonthAndTheWeek) {
  // 1 January at 00:00: season and month straight up; a Wednesday.
  const PointerAngles newYear = pointerAngles({2025, 0, 1}, momentOn({2025, 0, 1}, 0, 0));
  EXPECT_DOUBLE_EQ(newYear.season, 0);
  EXPECT_DOUBLE_EQ(newYear.month, 0);
  EXPECT_DOUBLE_EQ(newYear.date, 0);
  EXPECT_NEAR(newYear.week, 3.0 / 7 * 360, 1e-9);
  // Noon on the 16th of a 31-day month: the date pointer stands at 6 o'clock.
  const PointerAngles noon = pointerAngles({2025, 0, 16}, momentOn({2025, 0, 16}, 12, 0));
  EXPECT_NEAR(noon.date, 180, 1e-9);
  EXPECT_NEAR(noon.month, 15.5 / 31 / 12 * 360, 1e-9);
  EXPECT_NEAR(noon.week, (4 + 0.5) / 7 * 360, 1e-9);
  // Another day than today: the day counts from its start.
  const PointerAngles other = pointerAngles({2025, 0, 16}, momentOn({2025, 0, 17}, 12, 0));
  EXPECT_NEAR(other.date, 15.0 / 31 * 360, 1e-9);
}

class DialRings : public testing::Test {
 protected:
  DisplayList draw(Layers layers, CivilDay viewDate, LocalDateTime now,
                   const FaceStyle& face = coreFaceStyle("classic")) {
    return DialView(
        {{.tc = markerColours(), .t = t, .face = face, .layers = layers, .viewDate = viewDate},
         now});
  }

  static std::vector<const Element*> highlighted(const std::vector<const Element*>& elements) {
    std::vector<const Element*> out;
    for (const Element* element : elements) {
      if (isHighlighted(*element)) out.push_back(element);
    }
    return out;
  }

  // The ring pointer: the one top-level group that holds a polygon.
  static const Element* pointer(const DisplayList& list) {
    for (const Element& element : list) {
      const auto* group = std::get_if<Group>(&element.shape);
      if (group && group->children.size() == 1 &&
          std::holds_alternative<Polygon>(group->children[0].shape)) {
        return &element;
      }
    }
    return nullptr;
  }

  static double pointerDegrees(const DisplayList& list) {
    const Element* found = pointer(list);
    return found ? std::get<Rotate>(found->transform[0]).degrees : std::nan("");
  }

  Translator t = makeTranslator("en");
};

TEST_F(DialRings, EveryRingShapeReportsItsEvent) {
  const CivilDay day{2025, 3, 20};
  const DisplayList list = draw(ALL_RINGS, day, momentOn(day, 10, 0));
  EXPECT_EQ(withPick(list, PickType::season).size(), 8u);  // four sectors, four labels
  EXPECT_EQ(withPick(list, PickType::month).size(), 12u);
  EXPECT_EQ(withPick(list, PickType::date).size() + withPick(list, PickType::fest).size(), 30u);
  EXPECT_EQ(withPick(list, PickType::week).size(), 7u);
  EXPECT_EQ(withPick(list, PickType::face).size(), 1u);
  for (const Element* season : withPick(list, PickType::season)) {
    EXPECT_FALSE(season->pick->key.empty());
  }
}

TEST_F(DialRings, TheCurrentSeasonStandsOut) {
  const CivilDay day{2025, 3, 20};
  const DisplayList list = draw(ALL_RINGS, day, momentOn(day, 10, 0));
  const Palette& tc = markerColours();
  for (const Element* element : withPick(list, PickType::season)) {
    const bool spring = element->pick->key == "spring";
    if (std::holds_alternative<Path>(element->shape)) {
      EXPECT_EQ(element->paint.opacity, spring ? 0.42 : 0.16) << element->pick->key;
      EXPECT_EQ(element->paint.fill, *paletteToken(tc, element->pick->key));
    } else {
      const Text& label = std::get<Text>(element->shape);
      EXPECT_EQ(element->paint.fill, spring ? tc.gold : tc.inkDim) << label.content;
      EXPECT_EQ(label.fontWeight, spring ? FontWeight::bold : FontWeight::regular);
    }
  }
  const Element* winter = withText(withPick(list, PickType::season), "WIN");
  ASSERT_TRUE(winter);
  const Text& label = std::get<Text>(winter->shape);
  EXPECT_NEAR(label.x, 500, 1e-9);
  EXPECT_NEAR(label.y, 500 - (490 - 6), 1e-9);
}

// Previewing a day of another month: no today pill; the month and weekday pills follow
// the viewed day; the pointer sits at the start of it.
TEST_F(DialRings, PreviewingAnotherMonth) {
  const CivilDay viewed{2025, 5, 10};  // a Tuesday in June
  const DisplayList list = draw({.month = true, .date = true, .week = true}, viewed,
                                momentOn({2025, 3, 20}, 10, 0));
  EXPECT_TRUE(highlighted(withPick(list, PickType::date)).empty());
  const auto months = highlighted(withPick(list, PickType::month));
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(textsOf(*months[0])[0]->content, "JUN");
  const auto weekdays = highlighted(withPick(list, PickType::week));
  ASSERT_EQ(weekdays.size(), 1u);
  EXPECT_EQ(textsOf(*weekdays[0])[0]->content, "TUE");
  EXPECT_DOUBLE_EQ(pointerDegrees(list), roundTo((5 + 9.0 / 30) / 12 * 360, 2));
}

// Previewing another day of this month: today keeps its pill, the pointer marks the
// viewed day.
TEST_F(DialRings, PreviewingAnotherDayOfThisMonth) {
  const CivilDay viewed{2025, 3, 5};  // a Saturday
  const DisplayList list = draw({.date = true, .week = true}, viewed, momentOn({2025, 3, 20}, 10, 0));
  const auto days = highlighted(withPick(list, PickType::date));
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(textsOf(*days[0])[0]->content, "20");
  const auto weekdays = highlighted(withPick(list, PickType::week));
  ASSERT_EQ(weekdays.size(), 1u);
  EXPECT_EQ(textsOf(*weekdays[0])[0]->content, "SAT");
  EXPECT_DOUBLE_EQ(pointerDegrees(list), 48);  // 4/30 of a turn
}

TEST_F(DialRings, LeapFebruaryHasTwentyNineDays) {
  const CivilDay day{2024, 1, 10};
  const DisplayList list = draw(MONTH_AND_DATE, day, momentOn(day, 10, 0));
  const auto days = withPick(list, PickType::date);
  ASSERT_EQ(days.size() + withPick(list, PickType::fest).size(), 29u);
  const Text* last = textsOf(*withText(days, "29"))[0];
  const Point expected = polarPoint(441, 28.0 / 29 * 360);
  EXPECT_NEAR(last->x, expected.x, 1e-9);
  EXPECT_NEAR(last->y, expected.y, 1e-9);
}

TEST_F(DialRings, TheThirtyFirstStandsAt348Degrees) {
  const CivilDay day{2025, 6, 2};
  const DisplayList list = draw(MONTH_AND_DATE, day, momentOn(day, 10, 0));
  const Text* last = textsOf(*withText(withPick(list, PickType::date), "31"))[0];
  const double degrees = 30.0 / 31 * 360;
  EXPECT_EQ(roundTo(degrees, 2), 348.39);
  const Point expected = polarPoint(441, degrees);
  EXPECT_NEAR(last->x, expected.x, 1e-9);
  EXPECT_NEAR(last->y, expected.y, 1e-9);
}

// Easter 2025 is on 20 April: the today pill wins over the feast circle, and a tap there
// asks for the day, not the feast. Palm Sunday and Good Friday keep their circles.
TEST_F(DialRings, AFeastOnTodayShowsThePillAndReportsADate) {
  const CivilDay easter{2025, 3, 20};
  const Palette& tc = markerColours();
  const DisplayList list = draw(MONTH_AND_DATE, easter, momentOn(easter, 10, 0));
  const Element* today = withText(withPick(list, PickType::date), "20");
  ASSERT_TRUE(today);
  EXPECT_TRUE(isHighlighted(*today));
  for (const Element* inside : allElements(std::get<Group>(today->shape).children)) {
    EXPECT_FALSE(std::holds_alternative<Circle>(inside->shape));
  }
  const auto feasts = withPick(list, PickType::fest);
  ASSERT_EQ(feasts.size(), 2u);
  struct Feast {
    const char* day;
    const char* key;
    const std::string& colour;
  };
  for (const Feast& feast : {Feast{"13", "palm", tc.green}, Feast{"18", "goodfri", tc.red}}) {
    const Element* element = withText(feasts, feast.day);
    ASSERT_TRUE(element) << feast.key;
    EXPECT_EQ(element->pick->key, feast.key);
    const auto& children = std::get<Group>(element->shape).children;
    const Circle& circle = std::get<Circle>(children[0].shape);
    EXPECT_DOUBLE_EQ(circle.r, 14);
    EXPECT_EQ(children[0].paint.stroke, feast.colour);
    EXPECT_EQ(children[0].paint.fill, "none");
    EXPECT_EQ(children[0].paint.opacity, 0.8);
    EXPECT_EQ(children[1].paint.fill, feast.colour);
  }
}

TEST_F(DialRings, HiddenRingsDrawNoRingAndNoPointer) {
  const CivilDay day{2025, 3, 20};
  const DisplayList list = draw(EVERYTHING, day, momentOn(day, 10, 0), coreFaceStyle("minimal"));
  for (PickType type : {PickType::season, PickType::month, PickType::date, PickType::fest, PickType::week}) {
    EXPECT_TRUE(withPick(list, type).empty());
  }
  EXPECT_FALSE(pointer(list));
  const auto faces = withPick(list, PickType::face);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_DOUBLE_EQ(std::get<Circle>(std::get<Group>(faces[0]->shape).children[0].shape).r, 490);
}

TEST_F(DialRings, WithOnlyTheWeekRingThePointerTurnsOnceAWeek) {
  const CivilDay wednesday{2025, 3, 16};
  const DisplayList list = draw({.week = true}, wednesday, momentOn(wednesday, 18, 0));
  const Element* found = pointer(list);
  ASSERT_TRUE(found);
  EXPECT_DOUBLE_EQ(pointerDegrees(list), roundTo((3 + 0.75) / 7 * 360, 2));
  const Polygon& triangle = std::get<Polygon>(std::get<Group>(found->shape).children[0].shape);
  EXPECT_EQ(triangle.points, (std::vector<Point>{{495, 6}, {505, 6}, {500, 16}}));
  EXPECT_EQ(found->paint.opacity, 0.85);
}

TEST_F(DialRings, ThinRingsShrinkTheirType) {
  const CivilDay day{2025, 3, 20};
  const DisplayList list = draw(ALL_RINGS, day, momentOn(day, 10, 0), coreFaceStyle("scripture"));
  EXPECT_NEAR(textsOf(*withText(withPick(list, PickType::month), "MAR"))[0]->fontSize, 9.84, 1e-9);
  EXPECT_NEAR(textsOf(*withText(withPick(list, PickType::date), "3"))[0]->fontSize, 15, 1e-9);
  EXPECT_NEAR(textsOf(*withText(withPick(list, PickType::week), "MON"))[0]->fontSize, 11.36, 1e-9);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Labels turn with the ring, and those of the lower half the other way round, so that
// none reads upside down.
TEST(RingLabelTurnTest, FollowsTheRingAndStaysUpright) {
  const std::pair<double, double> cases[] = {
      {0, 0},     {30, 30},    {90, 90},   {120, -60}, {180, 0},
      {240, 60},  {270, -90},  {330, -30}, {360, 0},   {405, 45},
  };
  for (const auto& [degrees, turn] : cases) EXPECT_DOUBLE_EQ(ringLabelTurn(degrees), turn) << degrees;
}

}  // namespace
}  // namespace velmora
