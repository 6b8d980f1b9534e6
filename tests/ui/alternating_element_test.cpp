// Elements filled again in place: a node that another view still holds is never changed,
// and the reconciler, comparing the element shown with the one filled again, writes the
// same edits as for an element made anew.
#include "app/ui/alternating_element.h"

#include <gtest/gtest.h>

#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

TEST(SoleElement, FillsInPlaceOnlyAnElementNoOtherViewHolds) {
  const View kept = element(Namespace::html, "div", attr("id", "a"));
  View view = kept;
  setAttribute(soleElement(view), "id", "b");
  EXPECT_EQ(kept.element()->attributes, (std::vector<Attribute>{{"id", "a"}}));
  EXPECT_EQ(view.element()->attributes, (std::vector<Attribute>{{"id", "b"}}));

  const ElementNode* alone = view.element();
  EXPECT_EQ(&soleElement(view), alone);
  View text = textNode("t");
  EXPECT_TRUE(soleElement(text).attributes.empty()) << "a text is no element to fill";
}

// Frame after frame, the element shown two frames before is filled again: each frame's
// edits are what changed since the frame before, and the DOM node stays.
TEST(AlternatingElement, EachFrameWritesWhatChangedSinceTheFrameBefore) {
  PageHarness page;
  AlternatingElement views;
  const auto show = [&](std::string_view id, std::string_view title, std::string_view text) {
    ElementNode& node = views.refill(Namespace::html, "p");
    setAttribute(node, "id", id);
    setAttribute(node, "title", title);
    addPart(node, text);
    page.runtime.mount(views.view());
    page.frame();
    return page.edits.text();
  };
  EXPECT_EQ(show("a", "t", "one"),
            "create 2 p\n"
            "attr 2 id=a\n"
            "attr 2 title=t\n"
            "text 3 \"one\"\n"
            "append 2 3\n"
            "append 1 2");
  EXPECT_EQ(show("b", "t", "two"), "attr 2 id=b\nsettext 3 \"two\"");
  EXPECT_EQ(show("c", "u", "two"), "attr 2 id=c\nattr 2 title=u");
  EXPECT_EQ(show("c", "u", "two"), "");
  EXPECT_EQ(page.html(), R"(<p id="c" title="u">two</p>)");
}

}  // namespace
}  // namespace velmora
