#include "app/core/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

// Every number of a drawing is written in plain decimal form without trailing zeros, so
// the same value always gives the same bytes.
TEST(NumberFormat, WritesPlainDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {0, 3, "0"},          {2, 3, "2"},           {1.5, 3, "1.5"},
      {499.99, 3, "499.99"}, {-3.25, 3, "-3.25"},  {25.84, 2, "25.84"},
      {12.3456, 3, "12.346"}, {12.3456, 1, "12.3"}, {0.125, 2, "0.13"},
      {1e6, 3, "1000000"},  {474.16 + 1e-12, 2, "474.16"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(c.value, c.decimals), c.expected) << c.value;
  }
}

TEST(NumberFormat, NeverWritesNegativeZeroExponentsOrNonNumbers) {
  EXPECT_EQ(formatNumber(-0.0), "0");
  EXPECT_EQ(formatNumber(-0.0001), "0");
  EXPECT_EQ(formatNumber(1e-9), "0");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(formatNumber(1e300), "1000000000000");
  EXPECT_EQ(formatNumber(1.5, 99), "1.5");  // decimals beyond 6 are held at 6
}

TEST(NumberFormat, RoundToMatchesWhatIsWritten) {
  EXPECT_DOUBLE_EQ(roundTo(25.8449, 2), 25.84);
  EXPECT_DOUBLE_EQ(roundTo(-7.7168, 2), -7.72);
  EXPECT_EQ(formatNumber(roundTo(474.155555, 2)), "474.16");
}

}  // namespace
}  // namespace velmora
