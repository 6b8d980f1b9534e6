// The reconciler's edit lists for the changes views make: each test states the exact
// edits, so a regression that touches more of the DOM than needed shows at once.
#include <gtest/gtest.h>

#include "app/ui/html.h"
#include "app/ui/svg.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

// The id repeats the key, so the order of the keyed children can be read back from the DOM.
View item(const std::string& name) { return div(key(name), attr("id", name)); }

View list(const std::vector<std::string>& names) {
  std::vector<View> items;
  for (const std::string& name : names) items.push_back(item(name));
  return div(std::move(items));
}

// Joins the ids of the direct children in DOM order, so children c, b, a, d give "cbad".
std::string ids(const DomModel& dom, NodeId parent) {
  std::string text;
  for (const NodeId child : dom.childrenOf(parent)) text += dom.attributeOf(child, "id");
  return text;
}

TEST(Reconciler, FirstFrameBuildsTheTreeDetachedAndInsertsItOnce) {
  PageHarness page;
  page.mount(div(attr("id", "a"), gap(8), text("Hi")));
  // Node 1 is the container, and new nodes are numbered from 2. A text view takes two of them, a
  // span and the text node inside it. The container is touched only by the last line, when the
  // subtree is complete.
  EXPECT_EQ(page.edits.text(),
            "create 2 div\n"
            "attr 2 id=a\n"
            "style 2 gap:8px\n"
            "create 3 span\n"
            "text 4 \"Hi\"\n"
            "append 3 4\n"
            "append 2 3\n"
            "append 1 2");
  EXPECT_EQ(page.html(), R"(<div id="a" style="gap:8px;"><span>Hi</span></div>)");
}

TEST(Reconciler, AnUnchangedTreeWritesNoEdits) {
  PageHarness page;
  // Each call makes new nodes, so the first comparison below has to find them equal by their
  // content.
  const auto build = [] {
    return div(gap(8), row(text("a"), text("b")), svg::svg(svg::circle(attr("r", 4))));
  };
  page.mount(build());
  page.runtime.mount(build());  // equal, but every node new
  page.frame();
  EXPECT_EQ(page.edits.text(), "");

  const View shared = build();
  page.runtime.mount(shared);
  page.frame();
  page.runtime.mount(shared);  // the very same nodes: not even compared
  page.frame();
  EXPECT_EQ(page.edits.text(), "");
}

TEST(Reconciler, ChangesTouchOnlyWhatChanged) {
  PageHarness page;
  page.mount(div(attr("id", "a"), attr("title", "t"), gap(8), opacity(1), text("one")));
  // One attribute changed, one removed; one style changed, one removed; the text changed.
  page.runtime.mount(div(attr("id", "b"), gap(4), text("two")));
  page.frame();
  // The new text goes to text node 4 alone; the span around it, node 3, needs no edit.
  EXPECT_EQ(page.edits.text(),
            "attr 2 id=b\n"
            "unattr 2 title\n"
            "style 2 gap:4px\n"
            "unstyle 2 opacity\n"
            "settext 4 \"two\"");
  EXPECT_EQ(page.html(), R"(<div id="b" style="gap:4px;"><span>two</span></div>)");
}

TEST(Reconciler, KeyedReordersMoveNodesInsteadOfRecreatingThem) {
  PageHarness page;
  page.mount(list({"a", "b", "c", "d"}));  // div 2, items 3 … 6
  page.runtime.mount(list({"d", "a", "b", "c"}));
  page.frame();
  // a, b and c keep their order among themselves, so moving d, node 6, in front of a is enough.
  EXPECT_EQ(page.edits.text(), "insert 2 6 before 3");

  page.runtime.mount(list({"c", "b", "a", "d"}));
  page.frame();
  EXPECT_EQ(ids(page.dom, 2), "cbad");
  // An append would fail here, so d, now the last child, must be the node that stays while the
  // other three are placed before a sibling.
  for (const std::string& line : page.edits.lines()) EXPECT_EQ(line.rfind("insert", 0), 0u) << line;
  EXPECT_EQ(page.edits.lines().size(), 3u);  // a full reversal keeps only one node in place
}

TEST(Reconciler, KeyedInsertionsAndRemovalsKeepTheOtherNodes) {
  PageHarness page;
  page.mount(list({"a", "b", "c"}));  // items 3, 4, 5
  page.runtime.mount(list({"a", "x", "c", "y"}));
  page.frame();
  // b leaves and frees 4, which y takes. Ids 2, 3 and 5 are still in use, so x gets 6. Neither a
  // nor c appears in the list except as the place to insert before.
  EXPECT_EQ(page.edits.text(),
            "remove 4\n"
            "create 4 div\n"  // the freed id is used again; placing runs from the end
            "attr 4 id=y\n"
            "append 2 4\n"
            "create 6 div\n"
            "attr 6 id=x\n"
            "insert 2 6 before 5");
  EXPECT_EQ(ids(page.dom, 2), "axcy");
}

TEST(Reconciler, AnEmptySlotKeepsItsSiblingsInPlace) {
  PageHarness page;
  // The empty View holds the middle position. Without it, "after" would move up to the second
  // place when nothing is shown and be compared with "shown".
  const auto build = [](bool shown) {
    return div(text("before"), shown ? text("shown") : View{}, text("after"));
  };
  page.mount(build(false));
  page.runtime.mount(build(true));
  page.frame();
  // "before" took nodes 3 and 4 and "after" 5 and 6, so the new span is 7 and its text 8.
  EXPECT_EQ(page.edits.text(),
            "create 7 span\n"
            "text 8 \"shown\"\n"
            "append 7 8\n"
            "insert 2 7 before 5");
  page.runtime.mount(build(false));
  page.frame();
  // Removing the span takes its text node along, so one edit is enough.
  EXPECT_EQ(page.edits.text(), "remove 7");
}

TEST(Reconciler, ANodeOfAnotherKindInTheSameSlotIsReplaced) {
  PageHarness page;
  page.mount(div(span(), text("x")));
  page.runtime.mount(div(div(), text("x")));
  page.frame();
  // The tag of an element cannot be changed in the DOM, so the span goes and a div is made, under
  // the id just freed. The text's span, node 4, is only the place to insert before.
  EXPECT_EQ(page.edits.text(),
            "remove 3\n"
            "create 3 div\n"
            "insert 2 3 before 4");
  EXPECT_EQ(page.html(), "<div><div></div><span>x</span></div>");
}

TEST(Reconciler, SvgElementsAreMadeInTheSvgNamespace) {
  PageHarness page;
  page.mount(svg::svg(attr("viewBox", "0 0 10 10"), svg::circle(attr("r", 4.5))));
  EXPECT_EQ(page.edits.text(),
            "create 2 svg:svg\n"
            "attr 2 viewBox=0 0 10 10\n"
            "create 3 svg:circle\n"
            "attr 3 r=4.5\n"
            "append 2 3\n"
            "append 1 2");
}

TEST(Reconciler, HandlerMasksAreWrittenWhenTheKindsChange) {
  PageHarness page;
  const EventHandler ignore = [](Event&) {};
  page.mount(div(onPointerDown(ignore)));
  EXPECT_EQ(page.edits.lines()[1], "handlers 2 pointerdown");
  page.runtime.mount(div(onPointerDown(ignore)));  // a new handler of the same kind
  page.frame();
  // The edit carries only the kinds of events, so a new function for the same kind changes nothing
  // in the page.
  EXPECT_EQ(page.edits.text(), "");
  page.runtime.mount(div(onPointerUp(ignore), onKeyUp(ignore)));
  page.frame();
  // The whole set is written anew in one edit, with no separate line for the kind that went away.
  EXPECT_EQ(page.edits.text(), "handlers 2 pointerup,keyup");
  page.runtime.mount(div());
  page.frame();
  // An empty set is written as well, with nothing after the space; otherwise the page would go on
  // listening for the old kinds.
  EXPECT_EQ(page.edits.text(), "handlers 2 ");
}

TEST(Reconciler, RemovingASubtreeFreesAllItsIds) {
  PageHarness page;
  page.mount(div(div(text("a"), text("b")), text("c")));
  const std::size_t shown = page.runtime.domNodeCount();
  page.runtime.mount(div(View{}, text("c")));  // "c" keeps its slot
  page.frame();
  EXPECT_EQ(page.edits.text(), "remove 3");
  // The five are the inner div, two spans and their two text nodes, which leaves three of eight.
  EXPECT_EQ(page.runtime.domNodeCount(), shown - 5);
  EXPECT_TRUE(page.dom.faults().empty());
}

}  // namespace
}  // namespace velmora
