#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <string>

#include "app/calendar/verse.h"
#include "app/core/translate.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/face_drawing.h"
#include "app/faces/svg_writer.h"
#include "dial_inspection.h"

namespace velmora {
namespace {

using Status = PrayerHourStatus;

constexpr CivilDay DAY{2025, 3, 20};
constexpr Layers MONTH_AND_DATE{.month = true, .date = true};

// The marks group the hours by 12-hour position (6 and 18 share 6 o'clock) and show the
// most urgent state of the group; nothing wraps to the next day.
TEST(PrayerMarksTest, GroupsShowTheirMostUrgentHour) {
  struct Case {
    int hour, minute;
    std::vector<PrayerMark> expected;
  };
  const Case cases[] = {
      {5, 44, {{6, Status::soon}, {0, Status::later}, {9, Status::later}}},
      {5, 45, {{6, Status::now}, {0, Status::later}, {9, Status::later}}},
      {10, 0, {{6, Status::later}, {0, Status::later}, {9, Status::later}}},
      {17, 50, {{6, Status::now}, {0, Status::past}, {9, Status::later}}},
      {23, 50, {{6, Status::past}, {0, Status::past}, {9, Status::past}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(prayerMarks(momentOn(DAY, c.hour, c.minute)), c.expected) << c.hour << ':' << c.minute;
  }
}

class Face : public testing::Test {
 protected:
  DisplayList draw(const FaceStyle& face, Layers layers, LocalDateTime now, CivilDay viewDate = DAY,
                   int verseOffset = 0) {
    return DialView({{.tc = tc,
                      .t = t,
                      .face = face,
                      .layers = layers,
                      .viewDate = viewDate,
                      .verseOffset = verseOffset},
                     now});
  }

  // The texts drawn on the face disc, in order.
  static std::vector<std::string> faceTexts(const DisplayList& list) {
    std::vector<std::string> out;
    for (const Element* face : withPick(list, PickType::face)) {
      for (const Text* text : textsOf(*face)) out.push_back(text->content);
    }
    return out;
  }

  static const Text& faceText(const DisplayList& list, std::string_view content) {
    const Element* face = withPick(list, PickType::face).at(0);
    for (const Text* text : textsOf(*face)) {
      if (text->content == content) return *text;
    }
    throw std::runtime_error("no text " + std::string(content));
  }

  const Palette& tc = markerColours();
  Translator t = makeTranslator("en");
};

TEST_F(Face, PrayerMarksAreDrawnByState) {
  const DisplayList list = draw(coreFaceStyle("rest"), {.prayer = true}, momentOn(DAY, 5, 45));
  const auto marks = withPick(list, PickType::prayer);
  ASSERT_EQ(marks.size(), 3u);
  // 6 o'clock, "now": a faint disc and a flame, at 0.82 of the face radius.
  const auto& now = std::get<Group>(marks[0]->shape).children;
  ASSERT_EQ(now.size(), 2u);
  const Circle& glow = std::get<Circle>(now[0].shape);
  EXPECT_NEAR(glow.cx, 500, 1e-9);
  EXPECT_NEAR(glow.cy, 500 + 0.82 * 490, 1e-9);
  EXPECT_NEAR(glow.r, 0.05 * 490, 1e-9);
  EXPECT_EQ(now[0].paint.opacity, 0.16);
  EXPECT_EQ(now[1].paint.fill, tc.gold);
  EXPECT_TRUE(std::holds_alternative<Path>(now[1].shape));
  // 12 o'clock, "later": an unfilled goldDim ring.
  const auto& later = std::get<Group>(marks[1]->shape).children;
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].paint.fill, "none");
  EXPECT_EQ(later[0].paint.stroke, tc.goldDim);
  EXPECT_NEAR(std::get<Circle>(later[0].shape).cy, 500 - 0.82 * 490, 1e-9);

  const DisplayList late = draw(coreFaceStyle("rest"), {.prayer = true}, momentOn(DAY, 23, 50));
  const auto past = withPick(late, PickType::prayer);
  const auto& pastDisc = std::get<Group>(past[2]->shape).children;
  EXPECT_EQ(pastDisc[0].paint.fill, tc.goldDim);
  EXPECT_EQ(pastDisc[0].paint.opacity, 0.42);

  const DisplayList off = draw(coreFaceStyle("rest"), {}, momentOn(DAY, 5, 45));
  EXPECT_TRUE(withPick(off, PickType::prayer).empty());
}

TEST_F(Face, TheVerseLayerOffShowsNoVerse) {
  const LocalDateTime now = momentOn(DAY, 10, 8);
  EXPECT_TRUE(faceTexts(draw(coreFaceStyle("scripture"), MONTH_AND_DATE, now)).empty());
  EXPECT_EQ(faceTexts(draw(coreFaceStyle("classic"), MONTH_AND_DATE, now)),
            (std::vector<std::string>{"III", "VI", "IX", "10:08", "4/20/2025 · Sunday"}));

  const Verse daily = verseForDial("", DAY, 0, t);
  ASSERT_FALSE(daily.text.empty());
  const Layers withVerse{.month = true, .date = true, .verse = true};
  const auto scripture = faceTexts(draw(coreFaceStyle("scripture"), withVerse, now));
  ASSERT_FALSE(scripture.empty());
  EXPECT_EQ(scripture.back(), daily.ref);
  const auto classic = faceTexts(draw(coreFaceStyle("classic"), withVerse, now));
  EXPECT_EQ(classic.back(), daily.ref);
}

TEST_F(Face, AMissingFixedVerseFallsBackToTheDailyVerse) {
  FaceStyle missing = coreFaceStyle("scripture");
  missing.fixedVerseKey = "apostleVerse.nobody";
  const Layers withVerse{.verse = true};
  const LocalDateTime now = momentOn(DAY, 10, 8);
  EXPECT_EQ(faceTexts(draw(missing, withVerse, now)),
            faceTexts(draw(coreFaceStyle("scripture"), withVerse, now)));
  // A fixed verse that exists replaces the daily one, whatever the offset.
  const auto john = faceTexts(draw(faceStyleFor("apostle-john"), withVerse, now, DAY, 5));
  EXPECT_EQ(john, (std::vector<std::string>{"John", "God is love.", "1 John 4:8"}));
}

// A verse of one line has its reference one line-step below it.
TEST_F(Face, TheReferenceStandsOneLineBelowTheVerse) {
  const DisplayList list = draw(faceStyleFor("apostle-john"), {.month = true, .date = true, .verse = true},
                                momentOn(DAY, 10, 8));
  const double faceR = 449.08;
  const Text& title = faceText(list, "John");
  EXPECT_NEAR(title.y, 500 - 0.12 * faceR, 1e-9);
  EXPECT_NEAR(title.fontSize, 0.11 * faceR, 1e-9);
  const Text& line = faceText(list, "God is love.");
  EXPECT_NEAR(line.y, 500 + 0.42 * faceR, 1e-9);
  EXPECT_EQ(line.fontWeight, FontWeight::medium);
  const Text& ref = faceText(list, "1 John 4:8");
  EXPECT_NEAR(ref.y, 500 + 0.42 * faceR + 0.078 * faceR + 0.01 * faceR, 1e-9);
  EXPECT_NEAR(ref.fontSize, 0.046 * faceR, 1e-9);
  EXPECT_EQ(ref.letterSpacing, 1);
}

TEST_F(Face, IllustratedDialsWriteTheirTitleBelowTheCentre) {
  const DisplayList list = draw(faceStyleFor("animal-lamb"), {.verse = true}, momentOn(DAY, 10, 8));
  EXPECT_NEAR(faceText(list, "The Lamb").y, 500 + 0.2 * 490, 1e-9);
}

TEST(HandAnglesTest, HandsMoveSmoothlyAndTheSecondHandSteps) {
  struct Case {
    int hour, minute, second, millisecond;
    double hourAngle, minuteAngle, secondAngle;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {15, 0, 0, 0, 90, 0, 0},
      {10, 8, 30, 500, 30 * (10 + (8 + 30.5 / 60) / 60), 6 * (8 + 30.5 / 60), 183},
      {23, 59, 59, 999, 30 * (11 + (59 + 59.999 / 60) / 60), 6 * (59 + 59.999 / 60), 6 * 59.999},
  };
  for (const Case& c : cases) {
    const HandAngles angles = handAngles(momentOn(DAY, c.hour, c.minute, c.second, c.millisecond));
    EXPECT_NEAR(angles.hour, c.hourAngle, 1e-9);
    EXPECT_NEAR(angles.minute, c.minuteAngle, 1e-9);
    EXPECT_NEAR(angles.second, c.secondAngle, 1e-9);
  }
}

TEST_F(Face, HandsAreDrawnUpAndTurnedAboutTheCentre) {
  const DisplayList list = draw(coreFaceStyle("classic"), {}, momentOn(DAY, 10, 8, 30, 500));
  // Hour, minute, second, then the two discs of the boss; all let taps through.
  ASSERT_GE(list.size(), 5u);
  const Element& hourHand = list[list.size() - 5];
  const Line& hourLine = std::get<Line>(hourHand.shape);
  EXPECT_NEAR(hourLine.y1, 500 + 0.14 * 490, 1e-9);
  EXPECT_NEAR(hourLine.y2, 500 - 0.52 * 490, 1e-9);
  EXPECT_EQ(*hourHand.paint.strokeWidth, 7);
  EXPECT_EQ(std::get<Rotate>(hourHand.transform[0]).degrees, 304.25);
  const Element& secondHand = list[list.size() - 3];
  EXPECT_EQ(secondHand.paint.stroke, tc.red);
  EXPECT_EQ(std::get<Rotate>(secondHand.transform[0]).degrees, 183);
  for (std::size_t i = list.size() - 5; i < list.size(); ++i) {
    EXPECT_EQ(list[i].taps, Taps::passThrough);
    EXPECT_FALSE(list[i].pick);
  }
  // Needle hands without a second hand.
  const DisplayList minimal = draw(coreFaceStyle("minimal"), {}, momentOn(DAY, 10, 8));
  EXPECT_EQ(*minimal[minimal.size() - 4].paint.strokeWidth, 4);
  EXPECT_EQ(*minimal[minimal.size() - 3].paint.strokeWidth, 2.5);
}

TEST_F(Face, SketchHandsAreHandDrawnPaths) {
  const DisplayList list = draw(coreFaceStyle("sketch"), {}, momentOn(DAY, 10, 8));
  const Element& minuteHand = list[list.size() - 4];
  EXPECT_TRUE(std::holds_alternative<Path>(minuteHand.shape));
  EXPECT_EQ(minuteHand.paint.fill, "none");
  EXPECT_EQ(*minuteHand.paint.strokeWidth, 4);
}

// Only the date line and the daily verse follow the viewed date.
TEST_F(Face, ChangingTheViewedDateLeavesTheHandsAndTheTime) {
  const Layers layers{.month = true, .date = true, .verse = true};
  const LocalDateTime now = momentOn(DAY, 10, 8, 30);
  const DisplayList today = draw(coreFaceStyle("classic"), layers, now);
  const DisplayList preview = draw(coreFaceStyle("classic"), layers, now, {2025, 3, 21});
  const auto todayTexts = faceTexts(today);
  const auto previewTexts = faceTexts(preview);
  EXPECT_EQ(todayTexts[3], "10:08");
  EXPECT_EQ(previewTexts[3], "10:08");
  EXPECT_EQ(previewTexts[4], "4/21/2025 · Monday");
  EXPECT_NE(todayTexts.back(), previewTexts.back());
  std::string todayHands, previewHands;
  appendSvgElements(todayHands, DisplayList(today.end() - 5, today.end()));
  appendSvgElements(previewHands, DisplayList(preview.end() - 5, preview.end()));
  EXPECT_EQ(todayHands, previewHands);
}

TEST_F(Face, MarkersByStyle) {
  struct Case {
    const char* style;
    std::size_t lines;
  };
  for (const Case& c : {Case{"classic", 60}, Case{"scripture", 12}, Case{"minimal", 4}, Case{"rest", 0}}) {
    const DisplayList list = draw(coreFaceStyle(c.style), {}, momentOn(DAY, 10, 8));
    std::size_t lines = 0;
    for (const Element* element : allElements(std::get<Group>(withPick(list, PickType::face)[0]->shape).children)) {
      lines += std::holds_alternative<Line>(element->shape);
    }
    EXPECT_EQ(lines, c.lines + 2) << c.style;  // and the two of the cross at 12
  }
}

TEST_F(Face, TheBackgroundFillCoversTheSquareOnlyWhenAskedFor) {
  const LocalDateTime now = momentOn(DAY, 10, 8);
  const DisplayList plain = draw(coreFaceStyle("classic"), {}, now);
  EXPECT_FALSE(std::holds_alternative<Rect>(plain[0].shape));
  const DisplayList filled = DialView({{.tc = tc,
                                        .t = t,
                                        .face = coreFaceStyle("classic"),
                                        .layers = {},
                                        .viewDate = DAY,
                                        .bgFill = BackgroundFill::bg},
                                       now});
  EXPECT_EQ(svgDocument({filled[0]}, 10),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 1000 1000\">\n"
            "<rect x=\"0\" y=\"0\" width=\"1000\" height=\"1000\" fill=\"#000001\"/>\n</svg>\n");
}

// Stored placements are taken as they are; the drawing holds them within their limits, and a
// value that is not a number draws as the default.
TEST_F(Face, AnIllustrationIsPlacedWithinItsLimits) {
  const LocalDateTime now = momentOn(DAY, 10, 8);
  const auto placed = [&](ArtXform placement) {
    return DialView({{.tc = tc,
                      .t = t,
                      .face = faceStyleFor("animal-lamb"),
                      .layers = {},
                      .viewDate = DAY,
                      .artXform = placement},
                     now});
  };
  EXPECT_EQ(placed({9, -3, 0.7}), placed({1.9, -0.5, 0.5}));
  EXPECT_EQ(placed({0.1, 0.2, -0.7}), placed({0.5, 0.2, -0.5}));
  EXPECT_EQ(placed({std::nan(""), std::numeric_limits<double>::infinity(), 0.1}),
            placed({1, 0, 0.1}));
  EXPECT_NE(placed({1.2, 0, 0}), placed({1, 0, 0}));
}

}  // namespace
}  // namespace velmora
