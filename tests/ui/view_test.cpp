// Building views: parts land where they belong and read back as the CSS the page needs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/css_number.h"
#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

// Checks number formatting first, then how parts build a View. The formatter's table covers
// rounding to three decimals, the loss of a minus sign when a value rounds to zero, the cap on
// huge values and "0" for non-finite ones. The later tests pass parts to div, row or with, then
// inspect the resulting element directly or as HTML from the page harness.
TEST(CssNumber, WritesPlainShortNumbers) {
  const std::vector<std::pair<double, const char*>> cases{
      {0, "0"},
      {12, "12"},
      {0.5, "0.5"},
      {-2.25, "-2.25"},
      {1.23456, "1.235"},
      {-0.0004, "0"},
      {0.05, "0.05"},
      {1e300, "1000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {-std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(cssNumber(value), text) << value;
  EXPECT_EQ(px(12.5), "12.5px");
}

TEST(ViewParts, AttributesAndStylesAreKeptSortedAndTheLastOneWins) {
  // The repeated title and gap come with other parts between them, so a later value has to replace
  // the earlier one wherever that stands: "b" beats "a" and 4px beats 8px.
  const View view = div(attr("title", "a"), attr("id", "x"), gap(8), attr("title", "b"), gap(4),
                        background("#000"));
  const ElementNode& element = *view.element();
  EXPECT_EQ(element.attributes, (std::vector<Attribute>{{"id", "x"}, {"title", "b"}}));
  EXPECT_EQ(element.style, (std::vector<Attribute>{{"background", "#000"}, {"gap", "4px"}}));
}

TEST(ViewParts, HelpersWriteTheLayoutAsCss) {
  testing::PageHarness page;
  page.mount(row(flex(1), padding(6, 16), margin(1, 2, 3, 4), radius(18), border(1, "#333"),
                 fontWeight(600), tabularNumbers()));
  EXPECT_EQ(page.html(),
            "<div style=\"border-color:#333;border-radius:18px;border-style:solid;border-width:1px;"
            "flex:1 1 0%;flex-direction:row;font-variant-numeric:tabular-nums;font-weight:600;"
            "margin:1px 2px 3px 4px;padding:6px 16px;\"></div>");
}

TEST(ViewParts, TwoHandlersOfOneKindBothRunInOrder) {
  std::string heard;
  // The second handler arrives through with, after the div is built. handlerFor still gives one
  // callable, and a single call to it must run both.
  const View view = div(onPointerDown([&](Event&) {
                      heard += "a";
                    })).with(onPointerDown([&](Event&) { heard += "b"; }));
  EventData data;
  Event event(EventKind::pointerDown, data, 2);
  (*view.element()->handlerFor(EventKind::pointerDown))(event);
  EXPECT_EQ(heard, "ab");
}

TEST(ViewParts, WithWrapsWhatIsNotAnElement) {
  // A text node has no element to hold a style, so with puts a div around it and keeps the text as
  // first child. The empty View below is wrapped likewise, its child staying empty.
  const View wrapped = textNode("x").with(gap(2));
  ASSERT_NE(wrapped.element(), nullptr);
  EXPECT_EQ(wrapped.element()->tag, "div");
  EXPECT_NE(wrapped.element()->children.front().text(), nullptr);
  EXPECT_TRUE(View{}.with(gap(2)).element()->children.front().empty());
}

}  // namespace
}  // namespace velmora
