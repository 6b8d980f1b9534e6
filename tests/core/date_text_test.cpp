// The stored forms of days and times, and the texts that must not pass for them.
#include <gtest/gtest.h>

#include "app/core/date_text.h"
#include "tests/core/printers.h"

namespace velmora {
namespace {

TEST(DateText, WritesZeroPaddedForms) {
  EXPECT_EQ(formatIsoDate({2026, 1, 14}), "2026-02-14");
  EXPECT_EQ(formatIsoDate({1583, 0, 1}), "1583-01-01");
  EXPECT_EQ(formatIsoDate({2025, 11, 31}), "2025-12-31");
  EXPECT_EQ(formatClockTime({9, 0}), "09:00");
  EXPECT_EQ(formatClockTime({23, 59}), "23:59");
}

TEST(DateText, ReadsWhatItWrites) {
  EXPECT_EQ(parseIsoDate("2026-02-14"), (CivilDay{2026, 1, 14}));
  EXPECT_EQ(parseIsoDate("2024-02-29"), (CivilDay{2024, 1, 29}));
  EXPECT_EQ(parseClockTime("09:00"), (ClockTime{9, 0}));
  EXPECT_EQ(parseClockTime("9:05"), (ClockTime{9, 5}));
  EXPECT_EQ(parseClockTime("00:00"), (ClockTime{0, 0}));
}

TEST(DateText, RejectsMalformedAndImpossibleValues) {
  for (const char* text : {"", "2026-2-14", "2026-02-14T00:00", "2026/02/14", "2026-13-01",
                           "2026-00-10", "2026-02-30", "2023-02-29", "20a6-02-14", "2026-02-1x",
                           " 2026-02-14"}) {
    EXPECT_FALSE(parseIsoDate(text).has_value()) << '"' << text << '"';
  }
  for (const char* text : {"", "9", "09:0", "24:00", "12:60", "ab:cd", "-1:30", "123:00", "09:000",
                           ":30", "09-00"}) {
    EXPECT_FALSE(parseClockTime(text).has_value()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace velmora
