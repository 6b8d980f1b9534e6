/*
 * Checks that a path drawn in small unit coordinates is scaled and moved to its place, and that
 * the path builder writes the same compact form. Both are compared as strings, with the command
 * letter joined to its first number.
 */
#include "app/faces/unit_path.h"

#include <gtest/gtest.h>

#include "app/faces/path_builder.h"

namespace velmora {
namespace {

TEST(UnitPath, PlacesAbsolutePointsAndScalesEverything) {
  struct Case {
    const char* why;
    const char* unitPath;
    Point origin;
    double unit;
    const char* expected;
  };
  // An absolute point is scaled and then moved: 0.5,0.25 at unit 10 from 100,200 becomes
  // 105,202.5. Relative offsets and arc radii are scaled only, since adding the origin would shift
  // them twice. A repeated command gets its letter written out again.
  const Case cases[] = {
      {"absolute points move to the origin", "M 0 -1 L 0.5 0.25 Z", {100, 200}, 10,
       "M100 190 L105 202.5 Z"},
      {"quadratic and cubic curves", "M -1 0 Q 0 -1 1 0 C 1 1 -1 1 -1 0", {0, 0}, 2,
       "M-2 0 Q0 -2 2 0 C2 2 -2 2 -2 0"},
      {"relative commands only scale", "M 1 1 l 0.5 -0.5 q 0.1 0.2 0.3 0.4 c 1 1 2 2 3 3",
       {50, 50}, 10, "M60 60 l5 -5 q1 2 3 4 c10 10 20 20 30 30"},
      {"arcs scale their radii and keep rotation and flags",
       "M -0.26 0.12 A 0.26 0.26 0 0 1 0.26 0.12 Z", {0, 0}, 100,
       "M-26 12 A26 26 0 0 1 26 12 Z"},
      {"commas and repeated commands", "M0,0 L1,1 2,2", {0, 0}, 1, "M0 0 L1 1 L2 2"},
      {"two subpaths", "M 0.5 0 L 0.9 -0.4 M 0.5 0 L 0.9 0.4", {0, 0}, 10,
       "M5 0 L9 -4 M5 0 L9 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeUnitPath(c.unitPath, c.origin, c.unit), c.expected) << c.why;
  }
}

TEST(UnitPath, RoundsToTheRequestedDecimals) {
  EXPECT_EQ(placeUnitPath("M 0.123456 1", {0, 0}, 1, 2), "M0.12 1");
  // Without the last argument three decimals are kept.
  EXPECT_EQ(placeUnitPath("M 0.123456 1", {0, 0}, 1), "M0.123 1");
}

// Malformed texts stop at the first token that is not understood.
TEST(UnitPath, StopsAtWhatItDoesNotUnderstand) {
  // A command with too few numbers is dropped whole, while the complete ones before it stay.
  // Numbers after Z end the reading, as Z takes none to repeat.
  EXPECT_EQ(placeUnitPath("", {0, 0}, 1), "");
  EXPECT_EQ(placeUnitPath("M 1", {0, 0}, 1), "");
  EXPECT_EQ(placeUnitPath("M 1 2 X 3 4", {0, 0}, 1), "M1 2");
  EXPECT_EQ(placeUnitPath("M 1 2 L 3", {0, 0}, 1), "M1 2");
  EXPECT_EQ(placeUnitPath("1 2", {0, 0}, 1), "");
  EXPECT_EQ(placeUnitPath("M 1 2 Z 3 4", {0, 0}, 1), "M1 2 Z");
  EXPECT_EQ(placeUnitPath("M - 2", {0, 0}, 1), "");
}

TEST(PathBuilderTest, WritesEveryCommand) {
  // One decimal is kept: 1.04 becomes 1 and 0.25 becomes 0.3.
  PathBuilder path(1);
  path.moveTo({1.04, 2})
      .lineTo({3, 4})
      .quadTo({5, 6}, {7, 8})
      .cubicTo({1, 2}, {3, 4}, {5, 6})
      .arcTo(10, 10, 0, ArcSize::large, ArcSweep::counterClockwise, {0.25, 0})
      .lineBy({-1, 0})
      .quadBy({1, 1}, {2, 2})
      .cubicBy({1, 1}, {2, 2}, {3, 3})
      .close();
  EXPECT_EQ(path.data(), "M1 2 L3 4 Q5 6 7 8 C1 2 3 4 5 6 A10 10 0 1 0 0.3 0 l-1 0 q1 1 2 2 c1 1 2 2 3 3 Z");
}

}  // namespace
}  // namespace velmora
