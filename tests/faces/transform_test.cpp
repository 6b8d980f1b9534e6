// A transform holds its steps in place: the longest chain a drawing takes fits, a longer one
// does not compile, and two transforms are equal when their steps are, in order.
#include "app/faces/transform.h"

#include <gtest/gtest.h>

#include <concepts>

namespace velmora {
namespace {

static_assert(std::constructible_from<Transform, Rotate>);
static_assert(std::constructible_from<Transform, Translate, Scale>, "an off-axis mirror");
static_assert(!std::constructible_from<Transform, Translate, Rotate, Scale>,
              "a chain longer than the capacity is refused, not cut short");

TEST(Transform, IsEqualWhenItsStepsAreEqualInOrder) {
  const struct {
    const char* what;
    Transform first;
    Transform second;
    bool equal;
  } cases[] = {
      {"both empty", {}, {}, true},
      {"the same turn", Rotate{30, 500, 500}, Rotate{30, 500, 500}, true},
      {"another angle", Rotate{30, 500, 500}, Rotate{30.01, 500, 500}, false},
      {"empty and a step that moves nothing", {}, Translate{}, false},
      {"a step more", Translate{1, 2}, {Translate{1, 2}, Scale{-1, 1}}, false},
      {"the steps swapped",
       {Translate{1, 2}, Scale{-1, 1}},
       {Scale{-1, 1}, Translate{1, 2}},
       false},
      {"a step of another kind", Translate{1, 1}, Scale{1, 1}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.first == c.second, c.equal) << c.what;
    EXPECT_EQ(c.second == c.first, c.equal) << c.what;
  }
}

}  // namespace
}  // namespace velmora
