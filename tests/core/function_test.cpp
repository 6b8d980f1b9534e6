#include "app/core/function.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

// Counts how many copies of it are alive, so a test sees when the held callable goes.
struct Counted {
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  Counted() { ++*alive; }
  Counted(const Counted& other) : alive(other.alive) { ++*alive; }
  ~Counted() { --*alive; }
  int operator()(int value) const { return value * 2; }
};

TEST(Function, CopiesShareOneCallableThatTheLastCopyDestroys) {
  const Counted counted;
  const std::shared_ptr<int> alive = counted.alive;
  {
    const Function<int(int)> first = counted;
    EXPECT_EQ(*alive, 2);  // the original and the one held
    const Function<int(int)> second = first;
    Function<int(int)> third;
    third = second;
    EXPECT_EQ(*alive, 2);
    EXPECT_EQ(first, third);
    EXPECT_EQ(third(21), 42);
  }
  EXPECT_EQ(*alive, 1);
}

TEST(Function, EmptyAndDistinctFunctions) {
  const Function<void()> empty;
  const Function<void()> null = nullptr;
  EXPECT_FALSE(empty);
  empty();  // an empty action does nothing
  EXPECT_EQ(empty, null);
  const Function<void()> one = [] {};
  const Function<void()> other = [] {};
  EXPECT_TRUE(one);
  EXPECT_NE(one, other);
  EXPECT_NE(one, empty);
}

TEST(Function, ACallOutlivesTheFunctionItEmpties) {
  Function<void()> self;
  std::string seen;
  self = [&self, &seen, text = std::string("still here")] {
    self = nullptr;  // drops the only reference while the call runs
    seen = text;
  };
  self();
  EXPECT_EQ(seen, "still here");
  EXPECT_FALSE(self);
}

TEST(Function, AVoidFunctionDropsTheResult) {
  int calls = 0;
  const Function<void(int)> call = [&calls](int value) { return calls += value; };
  call(3);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace velmora
