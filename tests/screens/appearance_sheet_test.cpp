// The appearance sheet natively: the sections that open with it and after each choice,
// choices taking effect at once through the store, the illustration entry, and closing.
#include "app/screens/appearance/appearance_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/palette.h"
#include "tests/screens/app_harness.h"

namespace velmora {
namespace {

using testing::AppHarness;

class AppearanceSheetTest : public ::testing::Test {
 protected:
  void open() {
    app.start();
    app.tap("◐");
    app.page.frames(320);
  }
  bool expanded(const std::string& title) const {
    const NodeId header = app.find(title);
    return header != 0 &&
           app.page.dom.textContent(app.page.dom.parentOf(header)).rfind("▾", 0) == 0;
  }
  std::size_t miniatures() const { return app.page.dom.findByTag("svg").size() - 1; }

  AppHarness app;
};

TEST(ExpandedSections, HoldTheCurrentFacesPackAndTheCurrentThemesGroup) {
  EXPECT_EQ(sectionsHolding("animal-lamb", "ruby"), (ExpandedSections{{"animals"}, {"jewel"}}));
  EXPECT_EQ(sectionsHolding("classic", "volcanic"), (ExpandedSections{{"core"}, {"classic"}}));
  EXPECT_EQ(sectionsHolding("sundial", "plaid"), ExpandedSections{});
}

TEST_F(AppearanceSheetTest, OpensOnTheSectionsOfTheCurrentChoice) {
  app.store.setFace("animal-lamb");
  app.store.setTheme("ruby");
  open();
  EXPECT_TRUE(expanded("Creatures of Scripture"));
  EXPECT_TRUE(expanded("Gemstones"));
  for (const char* closed : {"Classic Faces", "The Twelve Apostles", "Classic", "Nature & Earth"}) {
    EXPECT_FALSE(expanded(closed)) << closed;
  }
  EXPECT_EQ(miniatures(), 23u) << "one live miniature per animal";
  EXPECT_TRUE(app.shows("Illustration"));
  EXPECT_TRUE(app.shows("Ruby"));
}

TEST_F(AppearanceSheetTest, AChoiceTakesEffectAtOnceAndCollapsesTheOtherSections) {
  open();
  app.tap("The Twelve Apostles");  // expanded by hand
  EXPECT_TRUE(expanded("The Twelve Apostles"));
  EXPECT_TRUE(expanded("Classic Faces"));
  app.tap("Peter");
  EXPECT_EQ(app.store.state().faceKey, "apostle-peter");
  EXPECT_EQ(app.storage.getItem("face").value, "apostle-peter");
  EXPECT_TRUE(expanded("The Twelve Apostles"));
  EXPECT_FALSE(expanded("Classic Faces"));

  app.tap("Gemstones");
  app.tap("Sapphire");
  EXPECT_EQ(app.store.state().themeKey, "sapphire");
  EXPECT_FALSE(expanded("Classic"));
  EXPECT_TRUE(expanded("Gemstones"));
  const NodeId router =
      app.page.dom.childrenOf(app.page.dom.childrenOf(ROOT_CONTAINER_NODE).front()).front();
  EXPECT_EQ(app.page.dom.styleOf(router, "background"), paletteFor("sapphire").bg);
  EXPECT_TRUE(app.shows("Sapphire")) << "the sheet stays open";
}

TEST_F(AppearanceSheetTest, TheIllustrationSectionComesAndGoesWithTheFace) {
  app.store.setFace("animal-lamb");
  open();
  ASSERT_TRUE(app.shows("Illustration"));
  app.tap("Classic Faces");
  app.tap("Classic");
  EXPECT_FALSE(app.shows("Illustration"));
}

TEST_F(AppearanceSheetTest, ResetKeepsTheSheetOpenAndAdjustClosesIt) {
  app.store.setFace("animal-lamb");
  app.store.setArtXform({.scale = 1.5});
  open();
  const std::string miniature = app.page.dom.html(app.page.dom.findByTag("svg")[1]);
  app.tap("Reset");
  EXPECT_EQ(placementOf(app.store.state(), "animal-lamb"), ArtXform{});
  EXPECT_TRUE(app.shows("Illustration"));
  EXPECT_EQ(app.page.dom.html(app.page.dom.findByTag("svg")[1]), miniature)
      << "miniatures ignore the placement";

  app.tap("Adjust");
  app.page.frames(320);
  EXPECT_FALSE(app.shows("Illustration"));
  EXPECT_TRUE(app.shows("Drag to move · Pinch to resize"));
}

// The binding tells each miniature whether it is in view: one scrolled out of the sheet
// stands still on the next second, and back in view it shows the present at once.
TEST_F(AppearanceSheetTest, OnlyMiniaturesInViewKeepTime) {
  open();
  const std::vector<NodeId> svgs = app.page.dom.findByTag("svg");
  ASSERT_GE(svgs.size(), 3u);
  const NodeId away = svgs[1], shown = svgs[2];
  const auto tellInView = [&](NodeId svg, bool visible) {
    app.page.dispatch(app.page.dom.parentOf(svg), EventKind::inView, {.visible = visible});
  };
  tellInView(away, false);
  tellInView(shown, true);
  const std::string awayBefore = app.page.dom.html(away);
  const std::string shownBefore = app.page.dom.html(shown);
  app.page.frames(1000);
  EXPECT_EQ(app.page.dom.html(away), awayBefore);
  EXPECT_NE(app.page.dom.html(shown), shownBefore);

  tellInView(away, true);
  app.page.frame();
  EXPECT_NE(app.page.dom.html(away), awayBefore);
}

TEST_F(AppearanceSheetTest, EscapeAndTheBackdropCloseIt) {
  open();
  app.page.keyUp(WINDOW_NODE, "Escape");
  app.page.frames(320);
  EXPECT_FALSE(app.shows("Color"));
  EXPECT_EQ(app.sheets.size(), 0u);

  app.tap("◐");
  app.page.frames(320);
  const NodeId backdrop =
      app.page.dom.parentOf(app.page.dom.parentOf(app.page.dom.parentOf(app.find("Color"))));
  app.page.click(backdrop);
  app.page.frames(320);
  EXPECT_FALSE(app.shows("Color"));
}

}  // namespace
}  // namespace velmora
