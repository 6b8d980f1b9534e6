// Reading JSON within bounds: what is kept, what is left out, and what refuses the text.
#include <gtest/gtest.h>

#include <string>

#include "bridge/bounded_json.h"

namespace velmora::host {
namespace {

using json = nlohmann::json;

constexpr JsonBounds SMALL{.maxDepth = 3, .maxArrayItems = 2, .maxValues = 8};

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

// An array keeps its first items; the rest are read, left out and not counted, so a long
// list stays within the values allowed.
TEST(BoundedJson, KeepsTheFirstItemsOfEachArray) {
  struct Kept {
    std::string text;
    const char* kept;
  };
  const Kept cases[] = {
      {R"({"a":1,"b":[true,null]})", R"({"a":1,"b":[true,null]})"},
      {"[1,2,3,4]", "[1,2]"},
      {R"([[1,2,[3,4,5]],[6],[7,[8]]])", "[[1,2],[6]]"},
      {R"({"a":[1,2,"three",{"four":4}],"b":"kept"})", R"({"a":[1,2],"b":"kept"})"},
      {"[0," + repeated("1,", 100'000) + "2]", "[0,1]"},
  };
  for (const Kept& each : cases) {
    const auto read = readBoundedJson(each.text, SMALL);
    ASSERT_TRUE(std::holds_alternative<json>(read)) << each.text.substr(0, 80);
    EXPECT_EQ(std::get<json>(read), json::parse(each.kept)) << each.text.substr(0, 80);
  }
}

TEST(BoundedJson, RefusesWhatIsNotJsonDeeperOrLarger) {
  struct Refused {
    std::string text;
    JsonRefusal why;
  };
  const Refused cases[] = {
      {"", JsonRefusal::notJson},
      {"[1,", JsonRefusal::notJson},
      {"[1] 2", JsonRefusal::notJson},
      {R"({"a":1,})", JsonRefusal::notJson},
      {"\"\xFF\"", JsonRefusal::notJson},
      {"[[[[]]]]", JsonRefusal::tooDeep},
      {R"({"a":{"b":{"c":{}}}})", JsonRefusal::tooDeep},
      {"[1,2,[[[[]]]]]", JsonRefusal::tooDeep},  // in an item that would be left out
      {repeated("[", 1'000'000), JsonRefusal::tooDeep},
      {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8})", JsonRefusal::tooManyValues},
      {R"({"a":[1,2],"b":[3,4],"c":[5]})", JsonRefusal::tooManyValues},
      {R"({"a":{},"a":{},"a":{},"a":{},"a":{},"a":{},"a":{},"a":{}})", JsonRefusal::tooManyValues},
  };
  for (const Refused& each : cases) {
    const auto read = readBoundedJson(each.text, SMALL);
    ASSERT_TRUE(std::holds_alternative<JsonRefusal>(read)) << each.text.substr(0, 80);
    EXPECT_EQ(std::get<JsonRefusal>(read), each.why) << each.text.substr(0, 80);
  }
}

}  // namespace
}  // namespace velmora::host
