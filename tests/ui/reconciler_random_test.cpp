// Random runs of trees from a seeded generator, each a variant of the one before: drawing
// them in turn must leave exactly the latest in the DOM model, with no nonsensical edit, no node
// left over, and the same result when the edits travel through the page's batch encoding. The trees
// hold components too, some drawing nothing, so that nodes appear between siblings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/ui/component.h"
#include "app/ui/edit_batch.h"
#include "tests/ui/edit_recorder.h"
#include "app/ui/html.h"
#include "tests/ui/page_harness.h"
#include "tests/ui/tee_sink.h"

namespace velmora {
namespace {

// Deterministic on every standard library: only the engine's raw output is used.
class Random {
 public:
  // The standard fixes the number sequence of std::mt19937 for a seed, so a seed printed by a
  // failed check brings back the same trees on every platform. No call here draws in two of its
  // arguments, since their order of evaluation is left open and compilers could then build
  // different trees.
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // The count must be above zero, because a remainder by zero is undefined.
  std::size_t below(std::size_t count) { return engine_() % count; }
  // chance(30) holds for the draws 0 to 29 out of 0 to 99, so 0 is never true and 100 always is.
  bool chance(std::size_t percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::mt19937 engine_;
};

// With only four values to pick from, neighbouring trees often agree on an attribute by chance, so
// both kept and changed values come up.
const std::vector<std::string> TAGS{"div", "span", "p", "section"};
const std::vector<std::string> ATTRIBUTES{"id", "title", "role", "data-x"};
const std::vector<std::string> PROPERTIES{"gap", "color", "opacity", "padding"};
const std::vector<std::string> VALUES{"1", "2", "a", "b"};
const std::vector<EventKind> KINDS{EventKind::pointerDown, EventKind::pointerUp, EventKind::keyUp};

// Declared ahead because randomChild and randomElement call each other.
ElementNode randomElement(Random& random, int depth, bool inSvg);

// A component that draws the view it is handed (possibly nothing).
struct WrapProps {
  View inner;
};
class Wrap final : public ComponentWith<WrapProps> {
 public:
  Wrap(Runtime& runtime, WrapProps props) : ComponentWith(runtime, std::move(props)) {}
  View render() override { return props().inner; }
};

// Gives null for anything but a component, and a pointer to an empty View for a component that
// draws nothing. The cast is unchecked: it holds only while Wrap is the sole component in these
// trees. The pointer leads into the node's own factory, so it must not outlive that node.
const View* wrappedView(const View& view) {
  const ComponentNode* node = view.component();
  if (!node) return nullptr;
  return &static_cast<const ComponentFactoryOf<Wrap>&>(*node->factory).props().inner;
}

std::string keyName(std::size_t number) {
  std::string name = "k";
  name += std::to_string(number);
  return name;
}

View randomChild(Random& random, int depth, bool inSvg) {
  if (random.chance(10)) return View{};
  // The depth stays the same because a component adds no DOM level. Wraps can therefore nest, each
  // time with a smaller chance.
  if (random.chance(15)) return component<Wrap>({randomChild(random, depth, inSvg)});
  if (!inSvg && random.chance(25)) return textNode(random.pick(VALUES));
  return View(randomElement(random, depth, inSvg));
}

ElementNode randomElement(Random& random, int depth, bool inSvg) {
  ElementNode node;
  const bool startsSvg = !inSvg && random.chance(10);
  node.ns = inSvg || startsSvg ? Namespace::svg : Namespace::html;
  // A new svg root gets "svg", an element below one gets "g" or "circle", and the rest get an HTML
  // tag.
  node.tag = startsSvg ? "svg" : inSvg ? (random.chance(50) ? "g" : "circle") : random.pick(TAGS);
  for (const std::string& name : ATTRIBUTES) {
    if (random.chance(30)) addPart(node, attr(name, random.pick(VALUES)));
  }
  for (const std::string& property : PROPERTIES) {
    if (random.chance(20)) addPart(node, css(property, random.pick(VALUES)));
  }
  for (const EventKind kind : KINDS) {
    if (random.chance(15)) addPart(node, on(kind, [](Event&) {}));
  }
  if (depth > 0) {
    // Keys are settled per parent. Up to five children draw from eight names, so siblings can
    // share a key, while texts and empty slots stay without one in the same list.
    const bool keyed = random.chance(50);
    const std::size_t count = random.below(6);
    for (std::size_t index = 0; index < count; ++index) {
      View child = randomChild(random, depth - 1, inSvg || startsSvg);
      if (keyed && child.element()) child = child.with(key(keyName(random.below(8))));
      if (keyed && child.component()) {
        // A component is keyed by building it again around the same inner view, which is copied
        // before the old child is replaced.
        child = component<Wrap>({*wrappedView(child)}, key(keyName(random.below(8))));
      }
      node.children.push_back(std::move(child));
    }
  }
  return node;
}

// A variant of `view`: attributes, styles, handlers and texts changed here and there,
// keyed children shuffled, children dropped and added, now and then a tag changed.
View mutate(Random& random, const View& view, int depth, bool inSvg) {
  if (view.text()) {
    return random.chance(30) ? textNode(random.pick(VALUES)) : view;
  }
  if (const View* inner = wrappedView(view)) {
    // The same component handed a changed view, or the very same node.
    if (random.chance(30)) return view;
    // The key is carried over so that the changed component can still be matched with its old self
    // among its siblings.
    return component<Wrap>({mutate(random, *inner, depth, inSvg)}, key(view.key()));
  }
  const ElementNode* element = view.element();
  if (!element) return random.chance(50) ? randomChild(random, depth, inSvg) : view;
  // The replacement has no key, even where the old element had one, so a keyed list can become a
  // mixed one.
  if (random.chance(5)) return View(randomElement(random, depth, inSvg));
  ElementNode node = *element;
  // Taken from the element and not from inSvg: an svg root standing in HTML has inSvg false, yet
  // its children are SVG.
  const bool childrenInSvg = node.ns == Namespace::svg;
  if (random.chance(40)) {
    node.attributes.clear();
    node.style.clear();
    node.handlers.clear();
    // Depth 0 yields an element without children. Only its attributes, styles and handlers are
    // taken, so the tag, key and children of the node stay.
    ElementNode fresh = randomElement(random, 0, inSvg);
    node.attributes = fresh.attributes;
    node.style = fresh.style;
    node.handlers = fresh.handlers;
  }
  std::vector<View> children;
  for (const View& child : node.children) {
    if (random.chance(10)) continue;
    // In three cases of ten the child is passed on as the very same node, so the next tree shares
    // whole subtrees with this one.
    children.push_back(random.chance(70) ? mutate(random, child, depth - 1, childrenInSvg) : child);
    if (random.chance(10)) children.push_back(randomChild(random, depth - 1, childrenInSvg));
  }
  if (random.chance(30)) {
    // Shuffled by hand because the result of std::shuffle may differ between standard libraries.
    // Each round fixes the last open place, and below(index) may pick that place itself, which
    // leaves the child where it is.
    for (std::size_t index = children.size(); index > 1; --index) {
      std::swap(children[index - 1], children[random.below(index)]);
    }
  }
  node.children = std::move(children);
  return View(std::move(node));
}

// The markup the DOM model should hold for `view`; a repeated key among siblings is kept
// as it is, so the expected tree is the view tree itself.
void writeMarkup(const View& view, std::string& out) {
  // A component leaves no trace of its own in the markup, only what it draws.
  if (const View* inner = wrappedView(view)) return writeMarkup(*inner, out);
  if (const TextNode* text = view.text()) {
    out += text->text;
    return;
  }
  const ElementNode* element = view.element();
  if (!element) return;
  std::string tag(element->ns == Namespace::svg ? "svg:" : "");
  tag += element->tag;
  out += '<' + tag;
  for (const Attribute& attribute : element->attributes) {
    out += ' ' + attribute.name + "=\"" + attribute.value + '"';
  }
  // An element without styles gets no style attribute at all; with two it reads, for example,
  // style="gap:1;color:a;". The handler mask below follows the same rule.
  if (!element->style.empty()) {
    out += " style=\"";
    for (const Attribute& property : element->style)
      out += property.name + ':' + property.value + ';';
    out += '"';
  }
  if (element->handlerMask() != 0) out += " on=\"" + eventMaskText(element->handlerMask()) + '"';
  out += '>';
  for (const View& child : element->children) writeMarkup(child, out);
  out += "</" + tag + '>';
}

// Counts what the DOM should hold: one for a text or an element, nothing for an empty view, and
// for a component just the nodes of its inner view.
std::size_t countNodes(const View& view) {
  if (const View* inner = wrappedView(view)) return countNodes(*inner);
  if (view.text()) return 1;
  const ElementNode* element = view.element();
  if (!element) return 0;
  std::size_t count = 1;
  for (const View& child : element->children) count += countNodes(child);
  return count;
}

TEST(ReconcilerRandom, EveryNextTreeIsDrawnExactly) {
  constexpr int PAIRS = 400;
  constexpr int DEPTH = 4;
  for (std::uint32_t seed = 1; seed <= PAIRS; ++seed) {
    Random random(seed);
    testing::FakeHost host;
    ManualScheduler scheduler;
    DomModel dom;
    DomModel decoded;
    BatchEncoder batch;
    BatchDecoder decoder;
    Runtime runtime(scheduler, host);

    const View first = View(randomElement(random, DEPTH, false));
    const View second = mutate(random, first, DEPTH, false);
    const View third = mutate(random, second, DEPTH, false);  // ids freed by the second reused
    // All three trees go through one runtime and the same two models, so the second and third are
    // drawn as changes to what is already there.
    for (const View& tree : {first, second, third}) {
      runtime.mount(tree);
      testing::TeeSink sink(dom, batch);
      runtime.runFrame(0, sink);
      ASSERT_TRUE(decoder.apply(batch.words(), batch.bytes(), decoded)) << "seed " << seed;
      // The decoded model keeps its state between frames, so edits left in the batch would be
      // applied to it twice.
      batch.clear();

      std::string expected;
      writeMarkup(tree, expected);
      ASSERT_EQ(dom.html(ROOT_CONTAINER_NODE, Markup::detailed), expected) << "seed " << seed;
      // If this check fails while the one above holds, the edits were right and got lost or
      // altered in the encoding.
      ASSERT_EQ(decoded.html(ROOT_CONTAINER_NODE, Markup::detailed), expected) << "seed " << seed;
      ASSERT_EQ(dom.faults(), std::vector<std::string>{}) << "seed " << seed;
      // A node that was created but never placed does not show in the markup, so it has to be
      // looked for separately.
      ASSERT_EQ(dom.detachedCount(), 0u) << "seed " << seed;
      ASSERT_EQ(runtime.domNodeCount(), countNodes(tree)) << "seed " << seed;
    }
  }
}

TEST(ReconcilerRandom, ShuffledKeyedChildrenAreOnlyMoved) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    Random random(seed);
    std::vector<std::string> keys;
    for (int index = 0; index < 12; ++index)
      keys.push_back(keyName(static_cast<std::size_t>(index)));
    const auto build = [](const std::vector<std::string>& order) {
      std::vector<View> children;
      for (const std::string& name : order) children.push_back(div(key(name), text(name)));
      return div(std::move(children));
    };
    testing::PageHarness page;
    page.mount(build(keys));
    for (std::size_t index = keys.size(); index > 1; --index) {
      std::swap(keys[index - 1], keys[random.below(index)]);
    }
    page.runtime.mount(build(keys));
    page.frame();
    for (const std::string& line : page.edits.lines()) {
      // rfind with position 0 can match only at the start of the line, which makes it a prefix
      // test. A create, remove or settext line fails here.
      const bool moved = line.rfind("insert", 0) == 0 || line.rfind("append", 0) == 0;
      ASSERT_TRUE(moved) << "seed " << seed << ": " << line;
    }
    std::string order;
    for (const std::string& name : keys) order += name;
    // The loop above would also pass with no edits at all, so the order is checked too: keys k3,
    // k0, k11 must read "k3k0k11".
    ASSERT_EQ(page.dom.textContent(), order) << "seed " << seed;
  }
}

}  // namespace
}  // namespace velmora
