#include "platform/callback_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace velmora::host {
namespace {

TEST(CallbackGuard, PassesTheResultThrough) {
  EXPECT_EQ(guardCallback("adding", [] { return 2 + 3; }, [] { return -1; }), 5);
}

// Whatever a callback throws ends as its fallback answer, never in the main loop.
TEST(CallbackGuard, AnyExceptionBecomesTheFallback) {
  const auto fallback = [] { return -1; };
  EXPECT_EQ(guardCallback("failing", []() -> int { throw std::runtime_error("broken"); }, fallback),
            -1);
  EXPECT_EQ(guardCallback("failing", []() -> int {
              throw std::filesystem::filesystem_error(
                  "exists", std::make_error_code(std::errc::filename_too_long));
            }, fallback), -1);
  EXPECT_EQ(guardCallback("failing", []() -> int { throw 42; }, fallback), -1);

  bool fellBack = false;
  guardCallback("failing", [] { throw std::bad_alloc(); }, [&] { fellBack = true; });
  EXPECT_TRUE(fellBack);
}

}  // namespace
}  // namespace velmora::host
