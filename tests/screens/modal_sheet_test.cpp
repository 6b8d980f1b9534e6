// The sheet frame: it fades in and out over 300 ms, draws its card only while shown (the last
// content it was given while fading out), closes on a backdrop tap or on Escape released
// while it is the topmost sheet, and takes its layer and its modality from the stack.
#include "app/screens/controls/modal_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/html.h"
#include "tests/screens/sheet_standing.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

using testing::PageHarness;
using testing::SheetStanding;
using testing::standingOf;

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

// The card is a dialog named by its title, so a screen reader says which sheet opened.
TEST(ModalSheet, TheDialogIsNamedByItsTitle) {
  int closes = 0;
  SheetPage page;
  page.mount(modalSheet({.stack = &page.stack,
                         .visible = true,
                         .onClose = [&closes] { ++closes; },
                         .title = "Appearance",
                         .content = [] { return text("card"); }}));
  const NodeId card = page.dom.parentOf(page.dom.findByText("card"));
  EXPECT_EQ(page.dom.attributeOf(card, "role"), "dialog");
  EXPECT_EQ(page.dom.attributeOf(card, "aria-label"), "Appearance");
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

// A closing sheet keeps showing the content it was last given until it has faded out; its
// own redraws (the fade's frames) ask for none.
TEST(ModalSheet, AClosingSheetShowsItsLastContentUntilItHasFadedOut) {
  SheetPage page;
  int asked = 0;
  const auto showing = [&](bool visible, const std::string& title) {
    return modalSheet({.stack = &page.stack,
                       .visible = visible,
                       .content = [&asked, title] {
                         ++asked;
                         return text(title);
                       }});
  };
  page.mount(showing(true, "first"));
  page.frames(300);
  EXPECT_EQ(asked, 1) << "the fade's frames draw the content already given";
  page.runtime.mount(showing(true, "second"));
  page.frame();
  EXPECT_EQ(page.dom.findByText("first"), 0u);
  EXPECT_NE(page.dom.findByText("second"), 0u);

  page.runtime.mount(showing(false, "never drawn"));
  page.frames(150);
  EXPECT_NE(page.dom.findByText("second"), 0u) << "still drawn while fading out";
  EXPECT_EQ(page.dom.findByText("never drawn"), 0u);
  EXPECT_EQ(asked, 2) << "a hidden sheet asks for no content";
  page.frames(160);
  EXPECT_EQ(page.html(), "");
}

// Two sheets in one page, "first" before "second" in the document. Whichever was shown last
// paints above the other and alone is the modal dialog, the other inert under it, whatever
// their order in the document; closing it makes the other the topmost and modal again.
TEST(ModalSheet, TheSheetShownLastIsAboveAndAloneModalUntilItCloses) {
  struct Shown {
    bool first = false;
    bool second = false;
  };
  struct Case {
    const char* intent;
    std::vector<Shown> steps;  // one drawing each
    std::string upper;
    std::string lower;
  };
  const Case cases[] = {
      {"shown in document order", {{true, false}, {true, true}}, "second", "first"},
      {"shown against document order", {{false, true}, {true, true}}, "first", "second"},
      {"shown in one drawing: in document order", {{true, true}}, "second", "first"},
      {"the lower one shown again while the upper stays",
       {{true, false}, {true, true}, {false, true}, {true, true}},
       "first",
       "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intent);
    int closes = 0;
    SheetPage page;
    const auto draw = [&](Shown shown) {
      page.runtime.mount(div(sheet(page.stack, shown.first, "first", closes),
                             sheet(page.stack, shown.second, "second", closes)));
      page.frame();
    };
    const auto standing = [&](const std::string& title) {
      return standingOf(page.dom, page.dom.findByText(title));
    };
    for (const Shown& step : c.steps) draw(step);
    page.frames(400);
    const SheetStanding upper = standing(c.upper);
    const SheetStanding lower = standing(c.lower);
    EXPECT_GT(upper.layer, lower.layer);
    EXPECT_TRUE(upper.modal);
    EXPECT_FALSE(upper.inert);
    EXPECT_FALSE(lower.modal);
    EXPECT_TRUE(lower.inert);

    draw({.first = c.lower == "first", .second = c.lower == "second"});  // the upper closes
    page.frame();
    EXPECT_FALSE(standing(c.upper).modal) << "fading out";
    EXPECT_TRUE(standing(c.upper).inert);
    EXPECT_TRUE(standing(c.lower).modal);
    EXPECT_FALSE(standing(c.lower).inert);
    page.frames(400);
    EXPECT_EQ(page.dom.findByText(c.upper), 0u);
    EXPECT_TRUE(standing(c.lower).modal);
    EXPECT_EQ(closes, 0);
  }
}

}  // namespace
}  // namespace velmora
