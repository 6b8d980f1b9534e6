// The dial's drawing as a view tree: the same elements and attributes as the SVG text,
// and taps reported by the innermost element that carries a pick event.
#include "app/screens/dial/dial_svg_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/palette.h"
#include "app/faces/catalogue.h"
#include "app/faces/dial_view.h"
#include "app/faces/svg_attributes.h"
#include "app/screens/dial/dial_description.h"
#include "app/screens/gestures/gesture_area.h"
#include "app/ui/pressable.h"
#include "app/ui/svg.h"
#include "tests/ui/page_harness.h"

namespace velmora {
namespace {

class AttributeMap final : public AttributeSink {
 public:
  void attribute(std::string_view name, std::string_view value) override {
    values.emplace(name, value);
  }
  std::map<std::string, std::string, std::less<>> values;
};

// Walks the drawing and the drawn DOM side by side: every element has its tag, each of
// its SVG attributes, and its children in order.
void expectDrawn(const testing::PageHarness& page, NodeId node, const Element& element) {
  AttributeMap expected;
  writeSvgAttributes(element, expected);
  for (const auto& [name, value] : expected.values) {
    ASSERT_EQ(page.dom.attributeOf(node, name), value) << name;
  }
  if (const auto* group = std::get_if<Group>(&element.shape)) {
    const std::vector<NodeId> children = page.dom.childrenOf(node);
    ASSERT_EQ(children.size(), group->children.size());
    for (size_t i = 0; i < children.size(); ++i) expectDrawn(page, children[i], group->children[i]);
  } else if (const auto* text = std::get_if<Text>(&element.shape)) {
    EXPECT_EQ(page.dom.textContent(node), text->content);
  }
}

TEST(DialSvgView, DrawsEveryElementWithTheWritersAttributes) {
  const Translator t = makeTranslator("en");
  const DisplayList drawing = DialView({{.tc = paletteFor("volcanic"),
                                         .t = t,
                                         .face = faceStyleFor("classic"),
                                         .layers = {true, true, true, true, true, true},
                                         .viewDate = {2026, 3, 5}},
                                        {{2026, 3, 5}, 10, 10, 30, 0, 0}});
  testing::PageHarness page;
  page.mount(dialSvgView(drawing, 420));
  const NodeId svg = page.dom.childrenOf(ROOT_CONTAINER_NODE).front();
  EXPECT_EQ(page.dom.attributeOf(svg, "width"), "420");
  EXPECT_EQ(page.dom.attributeOf(svg, "viewBox"), "0 0 1000 1000");
  const std::vector<NodeId> children = page.dom.childrenOf(svg);
  ASSERT_EQ(children.size(), drawing.size());
  for (size_t i = 0; i < children.size(); ++i) expectDrawn(page, children[i], drawing[i]);
  EXPECT_TRUE(page.dom.faults().empty());
}

TEST(DialSvgView, ATapReportsTheInnermostPickOnce) {
  Element inner{.shape = Circle{500, 500, 10}, .pick = PickEvent{PickType::fest, "easter"}};
  Element plain{.shape = Circle{100, 100, 10}};
  Element group{.shape = Group{{inner, plain}}, .pick = PickEvent{PickType::face, ""}};
  std::vector<PickEvent> picks;
  testing::PageHarness page;
  page.mount(dialSvgView({group}, 100, [&](const PickEvent& pick) { picks.push_back(pick); }));
  const NodeId groupNode = page.dom.childrenOf(page.dom.childrenOf(ROOT_CONTAINER_NODE).front()).front();
  const std::vector<NodeId> circles = page.dom.childrenOf(groupNode);

  page.click(circles[0]);
  page.click(circles[1]);  // no pick of its own: the group's
  EXPECT_EQ(picks, (std::vector<PickEvent>{{PickType::fest, "easter"}, {PickType::face, ""}}));
  EXPECT_EQ(page.dom.styleOf(circles[0], "cursor"), "pointer");
  EXPECT_EQ(page.dom.styleOf(circles[1], "cursor"), "");
}

TEST(DialSvgView, WithoutAHandlerNothingIsPressable) {
  Element picked{.shape = Circle{500, 500, 10}, .pick = PickEvent{PickType::date, ""}};
  testing::PageHarness page;
  page.mount(dialSvgView({picked}, 48));
  const NodeId circle = page.dom.childrenOf(page.dom.childrenOf(ROOT_CONTAINER_NODE).front()).front();
  EXPECT_EQ(page.dom.handlersOf(circle), 0u);
  EXPECT_EQ(page.dom.styleOf(circle, "cursor"), "");
}

// A tapped part claims its tap without hiding the release from what wraps the dial: a
// gesture area around it sees both taps of a double tap and starts a later drag from that
// drag's own press point; a pressable around it lets go without acting.
TEST(DialSvgView, ATappedPartLeavesTheReleaseToWhatWrapsTheDial) {
  const Element ring{.shape = Circle{500, 500, 400}, .pick = PickEvent{PickType::month, ""}};
  int picks = 0;
  const PickHandler onPick = [&picks](const PickEvent&) { ++picks; };
  const auto ringNode = [](const testing::PageHarness& page) {
    return page.dom.findByTag("circle").front();
  };

  int doubleTaps = 0;
  std::vector<double> drags;
  testing::PageHarness zoomable;
  zoomable.mount(gestureArea(
      GestureFactory::Simultaneous(
          GestureFactory::Tap().numberOfTaps(2).onEnd([&](const GestureEvent&) { ++doubleTaps; }),
          GestureFactory::Pan().onUpdate(
              [&](const GestureEvent& event) { drags.push_back(event.translationX); })),
      dialSvgView({ring}, 100, onPick)));
  for (int tap = 0; tap < 2; ++tap) {
    zoomable.pointer(ringNode(zoomable), EventKind::pointerDown, 50, 50);
    zoomable.frames(50);
    zoomable.pointer(ringNode(zoomable), EventKind::pointerUp, 50, 50);
    zoomable.frames(50);
  }
  EXPECT_EQ(picks, 2);
  EXPECT_EQ(doubleTaps, 1);
  zoomable.frames(400);
  zoomable.pointer(ringNode(zoomable), EventKind::pointerDown, 80, 80);
  zoomable.pointer(ringNode(zoomable), EventKind::pointerMove, 90, 80);
  EXPECT_EQ(drags, std::vector<double>{10});

  int presses = 0;
  testing::PageHarness pressed;
  pressed.mount(pressable({.surface = dialSvgView({ring}, 100, onPick),
                           .onPress = [&presses] { ++presses; }}));
  pressed.click(ringNode(pressed), 50, 50);
  pressed.frame();
  const NodeId svg = pressed.dom.childrenOf(ROOT_CONTAINER_NODE).front();
  EXPECT_EQ(picks, 3);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(pressed.dom.styleOf(svg, "opacity"), "");
  pressed.pointer(WINDOW_NODE, EventKind::pointerUp, 5, 5);
  EXPECT_EQ(presses, 0);
}

// A drawing made again keeps the views of the elements that did not change, so the
// reconciler skips them whole; another tap handler rebuilds them all.
TEST(ElementViews, RebuildsOnlyTheElementsThatChanged) {
  DisplayList first{{.shape = Circle{500, 500, 490}}, {.shape = Line{500, 500, 500, 100}},
                    {.shape = Text{500, 700, "07:05", 30}}};
  DisplayList second = first;
  std::get<Line>(second[1].shape).y2 = 120;
  ElementViews views;
  const std::vector<View> before = views.update(first, {});
  const std::vector<View> after = views.update(second, {});
  EXPECT_TRUE(after[0].sameNode(before[0]));
  EXPECT_FALSE(after[1].sameNode(before[1]));
  EXPECT_TRUE(after[2].sameNode(before[2]));
  const PickHandler onPick{[](const PickEvent&) {}};
  const std::vector<View> picked = views.update(second, onPick);
  for (size_t i = 0; i < picked.size(); ++i) EXPECT_FALSE(picked[i].sameNode(after[i])) << i;
}

// A group with one child changed is made again around the views of its other children.
TEST(ElementViews, AChangedGroupKeepsItsUnchangedChildren) {
  const DisplayList first{
      {.shape = Group{{{.shape = Circle{500, 500, 490}}, {.shape = Text{500, 700, "07:05", 30}}}}}};
  DisplayList second = first;
  std::get<Text>(std::get<Group>(second[0].shape).children[1].shape).content = "07:06";
  ElementViews views;
  const View before = views.update(first, {}).front();
  const View after = views.update(second, {}).front();
  EXPECT_FALSE(after.sameNode(before));
  EXPECT_TRUE(after.element()->children[0].sameNode(before.element()->children[0]));
  EXPECT_FALSE(after.element()->children[1].sameNode(before.element()->children[1]));
}

// A changed element is drawn into the view its place had two drawings before, which may
// still hold what the element no longer has: whatever the change, the DOM shows what a view
// made anew shows, with the same tap handlers.
TEST(ElementViews, AnElementDrawnIntoAnOlderViewShowsOnlyWhatItIsNow) {
  const PickEvent face{PickType::face, ""};
  const struct {
    const char* what;
    std::vector<Element> drawings;  // the one element of each drawing in turn
  } cases[] = {
      {"an attribute written no more",
       {{Circle{1, 1, 1}, Paint{.opacity = 0.5}}, {Circle{1, 1, 2}}, {Circle{1, 1, 3}}}},
      {"another shape", {{Circle{1, 1, 1}}, {Circle{1, 1, 2}}, {Line{0, 0, 5, 5}}}},
      {"other characters",
       {{Text{5, 5, "07:05", 30}}, {Text{5, 5, "07:06", 30}}, {Text{5, 5, "07:07", 30}}}},
      {"a pick reported no more",
       {{Circle{1, 1, 1}, {}, {}, face}, {Circle{1, 1, 2}, {}, {}, face}, {Circle{1, 1, 3}}}},
      {"a pick reported anew",
       {{Circle{1, 1, 1}}, {Circle{1, 1, 2}}, {Circle{1, 1, 3}, {}, {}, face}}},
      {"other children of a group",
       {{Group{{{Circle{1, 1, 1}}, {Text{5, 5, "a", 3}}}}},
        {Group{{{Circle{1, 1, 2}}}}},
        {Group{{{Text{5, 5, "b", 3}}, {Circle{1, 1, 1}}}}}}},
      {"a text become a group",
       {{Text{5, 5, "a", 3}}, {Text{5, 5, "b", 3}}, {Group{{{Circle{1, 1, 1}}}}}}},
  };
  const PickHandler onPick = [](const PickEvent&) {};
  const auto drawnElement = [](const testing::PageHarness& page) {
    return page.dom.childrenOf(page.dom.childrenOf(ROOT_CONTAINER_NODE).front()).front();
  };
  for (const auto& c : cases) {
    ElementViews views;
    testing::PageHarness page;
    for (size_t step = 0; step < c.drawings.size(); ++step) {
      SCOPED_TRACE(std::string(c.what) + ", drawing " + std::to_string(step));
      const DisplayList drawing{c.drawings[step]};
      page.mount(svg::svg(std::vector<View>(views.update(drawing, onPick))));
      testing::PageHarness anew;
      anew.mount(svg::svg(std::vector<View>(ElementViews().update(drawing, onPick))));
      EXPECT_EQ(page.html(), anew.html());
      EXPECT_EQ(page.dom.handlersOf(drawnElement(page)), anew.dom.handlersOf(drawnElement(anew)));
    }
  }
}

// A live dial through its seconds: a second moves only the hands, the next minute redraws
// the digital time under them, and whatever the moment the DOM shows DialView of it (the
// parts under the hands as of the minute).
class LiveDialSvgTest : public ::testing::Test {
 protected:
  DialInputs at(int minute, int second, const Translator& language) const {
    return {{.tc = paletteFor("volcanic"),
             .t = language,
             .face = faceStyleFor("classic"),
             .layers = {true, true, true, true, true, true},
             .viewDate = {2026, 3, 5}},
            {{2026, 3, 5}, 10, minute, second, 0, 4}};
  }
  void show(const DialInputs& inputs) {
    page.mount(dial.view(inputs, 420));
  }
  // The parts under the hands stand in the svg's first child, a bare group; the hands
  // follow it.
  void expectShowsDialView(const DialInputs& inputs) {
    const NodeId svg = page.dom.childrenOf(ROOT_CONTAINER_NODE).front();
    const DisplayList drawing = DialView(inputs);
    const std::vector<NodeId> top = page.dom.childrenOf(svg);
    ASSERT_FALSE(top.empty());
    EXPECT_TRUE(page.dom.html(svg).starts_with("<g>"));
    std::vector<NodeId> children = page.dom.childrenOf(top.front());
    children.insert(children.end(), top.begin() + 1, top.end());
    ASSERT_EQ(children.size(), drawing.size());
    for (size_t i = 0; i < children.size(); ++i) expectDrawn(page, children[i], drawing[i]);
  }

  const Translator english = makeTranslator("en");
  const Translator german = makeTranslator("de");
  LiveDialSvg dial;
  testing::PageHarness page;
};

TEST_F(LiveDialSvgTest, ASecondMovesOnlyTheHands) {
  show(at(10, 0, english));
  expectShowsDialView(at(10, 0, english));
  show(at(10, 1, english));
  // The three hands turn, and nothing else changes.
  ASSERT_EQ(page.edits.lines().size(), 3u);
  for (const std::string& line : page.edits.lines()) {
    EXPECT_NE(line.find("transform"), std::string::npos) << line;
  }
  expectShowsDialView(at(10, 1, english));
}

// Seconds are drawn into the views of the seconds before last. Across the turn of a minute
// each second shows its moment, named by the description of its minute, in the same svg;
// and a view handed out earlier and still held is left as it was drawn.
TEST_F(LiveDialSvgTest, EverySecondShowsItsMomentInTheSameSvg) {
  const DialInputs moments[] = {at(10, 57, english), at(10, 58, english), at(10, 59, english),
                                at(11, 0, english),  at(11, 1, english),  at(11, 2, english)};
  LiveDialSvg described;
  const View first = described.view(moments[0], 420, {}, DialRole::described);
  page.mount(first);
  const std::string firstHtml = page.html();
  const NodeId svg = page.dom.childrenOf(ROOT_CONTAINER_NODE).front();
  for (const DialInputs& moment : moments) {
    SCOPED_TRACE(std::to_string(moment.now.minute) + ":" + std::to_string(moment.now.second));
    page.mount(described.view(moment, 420, {}, DialRole::described));
    EXPECT_EQ(page.dom.childrenOf(ROOT_CONTAINER_NODE), std::vector<NodeId>{svg});
    expectShowsDialView(moment);
    DialInputs atMinute = moment;
    atMinute.now.second = 0;
    EXPECT_EQ(page.dom.attributeOf(svg, "aria-label"), dialDescription(atMinute));
  }
  testing::PageHarness held;
  held.mount(first);
  EXPECT_EQ(held.html(), firstHtml);
}

TEST_F(LiveDialSvgTest, TheNextMinuteAndAnotherLanguageRedrawUnderTheHands) {
  show(at(10, 59, english));
  show(at(11, 0, english));
  expectShowsDialView(at(11, 0, english));
  EXPECT_NE(page.dom.textContent(page.dom.childrenOf(ROOT_CONTAINER_NODE).front()).find("10:11"),
            std::string::npos);
  show(at(11, 0, german));
  expectShowsDialView(at(11, 0, german));
}

// Whatever field of the scene changes, the drawing under the hands is made again at the next
// second, though the minute stays: one case for each field of DialScene, each on a dial that
// shows the field (the illustrated dials have no rings and a verse of their own).
TEST_F(LiveDialSvgTest, AChangeToAnyFieldOfTheSceneRedrawsUnderTheHands) {
  const FaceStyle& classic = faceStyleFor("classic");
  const FaceStyle& lamb = faceStyleFor("animal-lamb");
  const auto scene = [&](const FaceStyle& face, const Palette& tc = paletteFor("volcanic")) {
    return DialScene{.tc = tc,
                     .t = english,
                     .face = face,
                     .layers = {true, true, true, true, true, true},
                     .viewDate = {2026, 3, 5}};
  };
  using Change = std::function<DialScene(const FaceStyle&)>;
  const auto edit = [&](std::function<void(DialScene&)> change) -> Change {
    return [&scene, change](const FaceStyle& face) {
      DialScene changed = scene(face);
      change(changed);
      return changed;
    };
  };
  const struct {
    std::string_view field;
    const FaceStyle& face;
    Change changed;
  } cases[] = {
      {"tc", classic, [&](const FaceStyle& face) { return scene(face, paletteFor("forest")); }},
      {"t", classic, edit([&](DialScene& s) { s.t = german; })},
      {"face", classic, [&](const FaceStyle&) { return scene(lamb); }},
      {"layers", classic, edit([](DialScene& s) { s.layers.verse = false; })},
      {"viewDate", classic, edit([](DialScene& s) { s.viewDate = {2026, 5, 20}; })},
      {"verseOffset", classic, edit([](DialScene& s) { s.verseOffset = 1; })},
      {"artXform", lamb, edit([](DialScene& s) { s.artXform = {1.5, 0.1, 0}; })},
      {"bgFill", classic, edit([](DialScene& s) { s.bgFill = BackgroundFill::bg; })},
      {"shownSize", lamb, edit([](DialScene& s) { s.shownSize = 120; })},
  };
  const LocalDateTime first{{2026, 3, 5}, 10, 10, 0, 0, 4};
  const LocalDateTime next{{2026, 3, 5}, 10, 10, 1, 0, 4};
  for (const auto& change : cases) {
    SCOPED_TRACE(change.field);
    const DialInputs before{scene(change.face), first};
    const DialInputs after{change.changed(change.face), next};
    ASSERT_TRUE(DialUnderHands(after) != DialUnderHands({before, next}));
    LiveDialSvg fresh;
    page.mount(fresh.view(before, 420));
    page.mount(fresh.view(after, 420));
    expectShowsDialView(after);
  }
}

}  // namespace
}  // namespace velmora
