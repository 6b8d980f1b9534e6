// The JSON reader (what it takes as JSON, how it reads values, that it keeps each value's
// text) and the writer (separators, escapes, numbers), and the two together.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/core/json_reader.h"
#include "app/core/json_writer.h"

namespace velmora {
namespace {

constexpr const char* JSON_TEXTS[] = {"{}",
                                      "[]",
                                      " [ 1 , -2.5e+3 , 0 , 0.5 , 1E2 ] ",
                                      R"({"a":{"b":[null,true,false]}})",
                                      R"("text \" \\ \/ \b \f \n \r \t \u00e9")",
                                      "\"\xC3\xA9\"",
                                      "-0",
                                      "  7\n"};

constexpr const char* NOT_JSON[] = {"",
                                    " ",
                                    "{",
                                    "[1,]",
                                    "[,1]",
                                    "{\"a\"}",
                                    "{\"a\":}",
                                    "{a:1}",
                                    "{1:1}",
                                    "[1 2]",
                                    "01",
                                    "1.",
                                    ".5",
                                    "1e",
                                    "+1",
                                    "-",
                                    "tru",
                                    "nul",
                                    "True",
                                    "'a'",
                                    "\"open",
                                    "\"bad \\x escape\"",
                                    "\"\\u12G4\"",
                                    "\"tab\there\"",
                                    "[1]]",
                                    "{} {}",
                                    "[NaN]",
                                    "[Infinity]"};

TEST(JsonReader, TakesJsonAndNothingElse) {
  for (const char* json : JSON_TEXTS) EXPECT_TRUE(JsonDocument::parse(json)) << json;
  for (const char* notJson : NOT_JSON) EXPECT_FALSE(JsonDocument::parse(notJson)) << notJson;
}

TEST(JsonReader, RefusesNestingDeeperThanAnyStoredValue) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(JsonDocument::parse(nested(60)));
  EXPECT_FALSE(JsonDocument::parse(nested(100000)));  // refused, not a stack overflow
}

TEST(JsonReader, ReadsValuesOfTheirOwnKindOnly) {
  const auto document = JsonDocument::parse(
      R"({"on":true,"n":-12.5,"t":"a\u00e9\ud83d\ude00\ud800x","list":[1,"two",[]],"n":3})");
  ASSERT_TRUE(document);
  const JsonValue root = document->root();
  EXPECT_EQ(root.kind(), JsonKind::object);
  EXPECT_EQ(root.member("on")->boolean(), true);
  EXPECT_EQ(root.member("n")->number(), 3);  // the last of a repeated name
  EXPECT_EQ(root.member("t")->text(),
            "a\xC3\xA9\xF0\x9F\x98\x80\xEF\xBF\xBDx");  // a lone half: U+FFFD
  EXPECT_FALSE(root.member("on")->number());
  EXPECT_FALSE(root.member("t")->boolean());
  EXPECT_FALSE(root.member("absent"));
  EXPECT_FALSE(root.text());
  EXPECT_TRUE(root.elements().empty());

  const auto list = root.member("list")->elements();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].number(), 1);
  EXPECT_EQ(list[1].text(), "two");
  EXPECT_EQ(list[2].kind(), JsonKind::array);
  EXPECT_TRUE(list[2].members().empty());

  const auto members = root.members();
  ASSERT_EQ(members.size(), 5u);
  EXPECT_EQ(members[2].first, "t");
  EXPECT_EQ(members[3].second.raw(), R"([1,"two",[]])");
}

// A stored list read element by element: every element that is JSON is read, the others
// are kept as their text, each cut where the list's next comma or its end stands.
TEST(JsonReader, ReadsAnArrayElementByElement) {
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  struct Case {
    std::string what;
    std::string text;
    std::vector<std::string> raws;  // each element's text, "!" before one that is not JSON
  };
  const std::vector<Case> cases = {
      {"valid", R"( [ {"a":1} , 2 ,"x"] )", {R"({"a":1})", "2", R"("x")"}},
      {"empty", "[]", {}},
      {"too deep beside a good one", R"([{"id":"a"},{"x":)" + deep + "}]",
       {R"({"id":"a"})", R"(!{"x":)" + deep + "}"}},
      {"a raw tab in a string is taken", "[{\"t\":\"a\tb\"},1]", {"{\"t\":\"a\tb\"}", "1"}},
      {"a trailing comma", R"([{"id":"a"},])", {R"({"id":"a"})"}},
      {"empty elements", "[1,,2]", {"1", "2"}},
      {"not JSON in the middle", R"([1,{id:"b"},{"s":"],}"},3])",
       {"1", R"(!{id:"b"})", R"({"s":"],}"})", "3"}},
      {"a bracket too many", R"([{"a":1}},2])", {R"(!{"a":1}})", "2"}},
      {"cut short", R"([{"id":"a"},{"id":"b")", {R"({"id":"a"})", R"(!{"id":"b")"}},
      {"an object left open", R"([{"id":"a",{"id":"b"}])", {R"(!{"id":"a",{"id":"b"})"}},
      {"an object closed by the list's end", R"([{"id":"a"])", {R"(!{"id":"a")"}},
      {"an open string runs to the end", R"([1,"open,2])", {"1", R"(!"open,2])"}},
      {"text after the end", "[1] [2]", {"1"}},
  };
  for (const Case& row : cases) {
    const auto elements = splitJsonArray(row.text);
    ASSERT_TRUE(elements) << row.what;
    std::vector<std::string> raws;
    for (const std::string_view element : *elements) {
      const bool json = JsonDocument::parse(element, RawControls::taken).has_value();
      raws.push_back((json ? "" : "!") + std::string(element));
    }
    EXPECT_EQ(raws, row.raws) << row.what;
  }
  // Only a text that opens an array is a list.
  for (const char* notAList : {"", "  ", R"({"a":[1]})", "1", R"("[1]")", "x["}) {
    EXPECT_FALSE(splitJsonArray(notAList)) << notAList;
  }
  // A whole document still refuses what JSON forbids.
  EXPECT_FALSE(JsonDocument::parse("\"a\tb\""));
  EXPECT_EQ(JsonDocument::parse("\"a\tb\"", RawControls::taken)->root().text(), "a\tb");
}

TEST(JsonReader, ReadsNumbers) {
  struct Case {
    const char* json;
    double value;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0", -0.0},
      {"1.5", 1.5},
      {"-12.25", -12.25},
      {"0.1", 0.1},
      {"0.000123", 0.000123},
      {"1e3", 1000},
      {"2.5E-3", 0.0025},
      {"123456789012345678901234", 123456789012345678901234.0},
      {"1e300", 1e300},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1e-320", 1e-320},
  };
  for (const auto& [json, value] : cases) {
    const auto read = JsonDocument::parse(json)->root().number();
    ASSERT_TRUE(read) << json;
    EXPECT_NEAR(*read, value, std::abs(value) * 1e-15) << json;
    EXPECT_EQ(std::signbit(*read), std::signbit(value)) << json;
  }
  EXPECT_EQ(JsonDocument::parse("1e400")->root().number(), std::numeric_limits<double>::infinity());
}

TEST(JsonWriter, SeparatesEscapesAndWritesNumbers) {
  JsonWriter json;
  json.beginObject();
  json.key("list").beginArray().number(1.5).number(-0.25).number(1.0 / 3).number(NAN).endArray();
  json.key("instants").beginArray().integer(1'790'000'060'000).integer(-5).endArray();
  json.key("text").text("quote \" back \\ line \n bell \x07 \xC3\xA9");
  json.key("empty").beginObject().endObject();
  json.key("kept").raw(R"({ "as" : "stored" })");
  json.key("on").boolean(false);
  json.endObject();
  EXPECT_EQ(json.take(),
            R"({"list":[1.5,-0.25,0.333333,null],"instants":[1790000060000,-5],"text":"quote \" back \\ line \u000a bell \u0007 )"
            "\xC3\xA9"
            R"(","empty":{},"kept":{ "as" : "stored" },"on":false})");
}

TEST(Json, WrittenTextsReadBack) {
  const std::string text = "\"\\/\n\t\x01 \xE4\xB8\xAD \xF0\x9F\x95\x8A";
  JsonWriter json;
  json.beginArray().text(text).number(-1234.5).endArray();
  const std::string written = json.take();
  const auto document = JsonDocument::parse(written);
  ASSERT_TRUE(document) << written;
  const auto values = document->root().elements();
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].text(), text);
  EXPECT_EQ(values[1].number(), -1234.5);
}

}  // namespace
}  // namespace velmora
