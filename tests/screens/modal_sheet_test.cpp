// The sheet frame: it fades in and out over 300 ms, draws its card only while shown, and
// closes on a backdrop tap or on Escape released while it is the topmost sheet.
#include "app/screens/controls/modal_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "app/ui/html.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;

// Pages whose sheets share one stack.
struct SheetPage : PageHarness {
  SheetStack stack{runtime};
};

View sheet(SheetStack& stack, bool visible, const std::string& title, int& closes,
           double backdrop = SHEET_BACKDROP_OPACITY) {
  return modalSheet({.stack = &stack,
                     .visible = visible,
                     .onClose = [&closes] { ++closes; },
                     .content = [title] { return text(title); },
                     .cardBackground = "#222",
                     .cardBorder = "#444",
                     .cardStyle = {radius(20)},
                     .backdropOpacity = backdrop},
                    key(title));
}

NodeId backdropOf(const PageHarness& page, const std::string& title) {
  return page.dom.parentOf(page.dom.parentOf(page.dom.findByText(title)));
}

TEST(ModalSheet, FadesInAndOutAndDrawsItsCardOnlyWhileShown) {
  int closes = 0;
  SheetPage page;
  page.mount(sheet(page.stack, false, "card", closes));
  EXPECT_EQ(page.html(), "");

  page.runtime.mount(sheet(page.stack, true, "card", closes));
  page.frame();
  const NodeId backdrop = backdropOf(page, "card");
  EXPECT_EQ(page.dom.styleOf(backdrop, "background"), "rgba(0,0,0,0.4)");
  EXPECT_EQ(page.dom.styleOf(backdrop, "position"), "fixed");
  EXPECT_LT(std::stod(page.dom.styleOf(backdrop, "opacity")), 0.5);
  page.frames(300);
  EXPECT_EQ(page.dom.styleOf(backdrop, "opacity"), "1");

  page.runtime.mount(sheet(page.stack, false, "card", closes));
  page.frames(150);
  EXPECT_NE(page.dom.findByText("card"), 0u) << "still drawn while fading out";
  EXPECT_EQ(page.dom.styleOf(backdrop, "pointer-events"), "none");
  page.frames(160);
  EXPECT_EQ(page.html(), "");
}

TEST(ModalSheet, ABackdropTapClosesItAndATapInTheCardNever) {
  int closes = 0;
  SheetPage page;
  page.mount(sheet(page.stack, true, "card", closes, 0.55));
  const NodeId title = page.dom.findByText("card");
  const NodeId backdrop = backdropOf(page, "card");
  EXPECT_EQ(page.dom.styleOf(backdrop, "background"), "rgba(0,0,0,0.55)");
  page.click(title);
  page.click(page.dom.parentOf(title));  // the card itself
  EXPECT_EQ(closes, 0);
  page.click(backdrop);
  EXPECT_EQ(closes, 1);
}

TEST(ModalSheet, EscapeReleasedClosesTheTopmostSheetOnly) {
  int lowerCloses = 0;
  int upperCloses = 0;
  SheetPage page;
  const auto both = [&](bool lower, bool upper) {
    return div(sheet(page.stack, lower, "lower", lowerCloses),
               sheet(page.stack, upper, "upper", upperCloses));
  };
  page.mount(both(true, false));
  page.runtime.mount(both(true, true));  // the upper one opens over the lower one
  page.frame();

  page.keyUp(WINDOW_NODE, "a");
  EXPECT_EQ(upperCloses + lowerCloses, 0) << "another key";
  page.keyUp(WINDOW_NODE, "Escape");
  EXPECT_EQ(upperCloses, 1);
  EXPECT_EQ(lowerCloses, 0);

  page.runtime.mount(both(true, false));
  page.frame();
  page.keyUp(page.dom.findByText("lower"), "Escape");  // from a view inside the sheet
  EXPECT_EQ(upperCloses, 1);
  EXPECT_EQ(lowerCloses, 1);

  // The stack, not the order of listeners, knows the topmost: a lower sheet shown again
  // while the upper one stays open is now the topmost one.
  page.runtime.mount(both(false, true));
  page.frame();
  page.runtime.mount(both(true, true));
  page.frame();
  EXPECT_EQ(page.stack.size(), 2u);
  page.keyUp(WINDOW_NODE, "Escape");
  EXPECT_EQ(lowerCloses, 2);
  EXPECT_EQ(upperCloses, 1);
  page.runtime.mount(div());
  page.frame();
  EXPECT_EQ(page.stack.size(), 0u) << "sheets that go away leave the stack";
}

}  // namespace
}  // namespace velmora
