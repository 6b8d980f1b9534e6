// A web process that ends now and then, and one that ends again and again.
#include "recovery/web_process_recovery.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::host {
namespace {

using Action = RecoveryStep::Action;

TEST(WebProcessRecovery, WaitsLongerForEachCrashInARowThenGivesUp) {
  struct Case {
    const char* story;
    std::vector<std::int64_t> crashesMs;
    std::vector<RecoveryStep> expected;
  };
  const Case cases[] = {
      {"one crash reloads at once", {5000}, {{Action::reload, 0}}},
      {"crashes in a row wait 1 s, 2 s, 4 s, and the fifth gives up",
       {0, 100, 1200, 3300, 7400},
       {{Action::reload, 0}, {Action::reload, 1000}, {Action::reload, 2000},
        {Action::reload, 4000}, {Action::giveUp, 0}}},
      {"a minute without a crash starts the count again",
       {0, 1000, 61'000, 62'000},
       {{Action::reload, 0}, {Action::reload, 1000}, {Action::reload, 0}, {Action::reload, 1000}}},
      {"just under a minute is still in a row",
       {0, 59'999}, {{Action::reload, 0}, {Action::reload, 1000}}},
  };
  for (const Case& c : cases) {
    WebProcessRecovery recovery;
    std::vector<RecoveryStep> steps;
    for (const std::int64_t at : c.crashesMs) steps.push_back(recovery.processEnded(at));
    EXPECT_EQ(steps, c.expected) << c.story;
  }
}

}  // namespace
}  // namespace velmora::host
