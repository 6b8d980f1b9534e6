#include "app/faces/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

namespace velmora {
namespace {

// Angles run clockwise from 12 o'clock about the dial centre (500, 500).
TEST(Geometry, PolarPointMeasuresClockwiseFromTwelve) {
  struct Case {
    double radius, degrees;
    Point expected;
  };
  const Case cases[] = {
      {100, 0, {500, 400}},   {100, 90, {600, 500}}, {100, 180, {500, 600}},
      {100, 270, {400, 500}}, {100, 360, {500, 400}}, {0, 45, {500, 500}},
  };
  for (const Case& c : cases) {
    const Point p = polarPoint(c.radius, c.degrees);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.degrees;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.degrees;
  }
}

TEST(Geometry, RingSectorsSpanClockwiseEvenAcrossTwelve) {
  // Winter: 315 -> 405 is a quarter centred on 12 o'clock, small arc.
  EXPECT_EQ(ringSectorPath(490, 464, 315, 405),
            "M153.52 153.52 A490 490 0 0 1 846.48 153.52 L828.1 171.9 "
            "A464 464 0 0 0 171.9 171.9 Z");
  // An end angle below the start angle spans 90 degrees, not -270.
  EXPECT_EQ(ringSectorPath(490, 464, 300, 30),
            "M75.65 255 A490 490 0 0 1 745 75.65 L732 98.16 A464 464 0 0 0 98.16 268 Z");
  // More than half a turn takes the large arc both ways.
  EXPECT_EQ(ringSectorPath(100, 50, 0, 270),
            "M500 400 A100 100 0 1 1 400 500 L450 500 A50 50 0 1 0 500 450 Z");
}

TEST(Geometry, CirclePathIsAnOpenFullArc) {
  EXPECT_EQ(circlePath(490), "M500 10 A490 490 0 1 1 499.99 10");
  EXPECT_EQ(circlePath(449.08), "M500 50.92 A449.08 449.08 0 1 1 499.99 50.92");
}

TEST(Geometry, JitterIsDeterministicAndBounded) {
  // The large factor magnifies the last bits of sin, which differ a little between the
  // compiler's constant folding and the page's maths library.
  EXPECT_NEAR(jitter(3, 6), (std::sin(3 * 127.1) * 43758.5453 -
                             std::floor(std::sin(3 * 127.1) * 43758.5453) - 0.5) * 12,
              1e-9);
  for (int i = 0; i < 200; ++i) {
    const double seed = i * 0.37;
    const double value = jitter(seed, 5);
    EXPECT_EQ(value, jitter(seed, 5));
    EXPECT_GE(value, -5);
    EXPECT_LT(value, 5);
  }
  EXPECT_EQ(jitter(1.7, 0), 0);
}

TEST(Geometry, SketchLineIsOneQuadraticWithAJitteredMidpoint) {
  const std::string path = sketchLinePath(500, 100, 500, 140, 0.5, 2);
  double controlX = 0, controlY = 0;
  ASSERT_EQ(std::sscanf(path.c_str(), "M500 100 Q%lf %lf", &controlX, &controlY), 2);
  EXPECT_DOUBLE_EQ(controlX, std::round((500 + jitter(0.5, 2)) * 10) / 10);
  EXPECT_DOUBLE_EQ(controlY, std::round((120 + jitter(1.8, 2)) * 10) / 10);
  EXPECT_EQ(path.substr(path.size() - 8), " 500 140");
}

TEST(Geometry, SketchCircleHasTwentyFivePointsToOneDecimal) {
  const std::string path = sketchCirclePath(497, 3, 6);
  EXPECT_EQ(path, sketchCirclePath(497, 3, 6));
  EXPECT_EQ(path[0], 'M');
  int lines = 0;
  for (char c : path) lines += c == 'L';
  EXPECT_EQ(lines, 24);
  EXPECT_EQ(path.find('Z'), std::string::npos);
  // Numbers carry at most one decimal.
  std::istringstream tokens(path);
  std::string token;
  while (tokens >> token) {
    const auto dot = token.find('.');
    if (dot != std::string::npos) {
      EXPECT_EQ(token.size() - dot, 2u) << token;
    }
  }
  // The first and last points share the angle (straight up) but not the radius.
  double x0 = 0, y0 = 0;
  ASSERT_EQ(std::sscanf(path.c_str(), "M%lf %lf", &x0, &y0), 2);
  EXPECT_DOUBLE_EQ(x0, 500);
  EXPECT_NEAR(y0, 500 - (497 + jitter(3, 6)), 0.05);
  const std::string last = path.substr(path.rfind('L'));
  double x24 = 0, y24 = 0;
  ASSERT_EQ(std::sscanf(last.c_str(), "L%lf %lf", &x24, &y24), 2);
  EXPECT_DOUBLE_EQ(x24, 500);
  EXPECT_NEAR(y24, 500 - (497 + jitter(3 + 2.7 * 24, 6)), 0.05);
}

}  // namespace
}  // namespace velmora
