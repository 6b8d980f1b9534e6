// The registry behind listeners, the window's listeners and the sheet stack: walks that
// meet additions and removals, ids that grow, and endings that outlive the registry.
#include "app/core/registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Names the entries a walk reaches; the named entry's action runs when it is reached.
struct Named {
  std::string name;
  Action onReached;
};

enum class Order { oldestFirst, newestFirst };

// The names of the entries one walk reaches, in the order reached.
std::string walk(const Registry<Named>& registry, Order order = Order::oldestFirst) {
  std::string reached;
  const auto visit = [&](const Named& entry) {
    reached += entry.name;
    entry.onReached();
    return true;
  };
  if (order == Order::oldestFirst) {
    registry.visitOldestFirst(visit);
  } else {
    registry.visitNewestFirst(visit);
  }
  return reached;
}

TEST(Registry, AWalkSkipsWhatIsRemovedMeanwhileAndMeetsAdditionsOnlyOldestFirst) {
  // In both orders b, met in the middle, removes the entry still to come and adds d.
  for (const Order order : {Order::oldestFirst, Order::newestFirst}) {
    const bool oldestFirst = order == Order::oldestFirst;
    Registry<Named> registry;
    std::optional<Subscription> added;
    Subscription a = registry.add({"a", {}});
    Subscription c;
    const Action removeTheNextAndAddD = [&] {
      (oldestFirst ? c : a).reset();
      if (!added) added = registry.add({"d", {}});
    };
    const Subscription b = registry.add({"b", removeTheNextAndAddD});
    c = registry.add({"c", {}});
    EXPECT_EQ(walk(registry, order), oldestFirst ? "abd" : "cb") << oldestFirst;
    EXPECT_EQ(registry.size(), 3u);
    EXPECT_EQ(walk(registry), oldestFirst ? "abd" : "bcd");  // the gap is closed
  }
}

TEST(Registry, IdsGrowAndTheNewestIsTheLastStillPresent) {
  Registry<Named> registry;
  EXPECT_EQ(registry.newestId(), 0u);
  const auto first = registry.insert({"a", {}});
  const auto second = registry.insert({"b", {}});
  EXPECT_LT(first, second);
  registry.remove(second);
  EXPECT_EQ(registry.newestId(), first);
  EXPECT_GT(registry.insert({"c", {}}), second);  // an id is never given twice
}

TEST(Registry, AnEntryMayEndTheRegistryWhileItIsWalked) {
  auto registry = std::make_unique<Registry<Named>>();
  Subscription first = registry->add({"a", [&] { registry.reset(); }});
  Subscription second = registry->add({"b", {}});
  EXPECT_EQ(walk(*registry), "ab");  // the walk held the record to its end
  first.reset();             // ending after the registry is gone does nothing
  second.reset();
}

TEST(Registry, AWalkStopsWhenAVisitSaysSo) {
  Registry<Named> registry;
  const Subscription a = registry.add({"a", {}});
  const Subscription b = registry.add({"b", {}});
  std::string reached;
  registry.visitNewestFirst([&](const Named& entry) {
    reached += entry.name;
    return false;
  });
  EXPECT_EQ(reached, "b");
}

TEST(ListenerSet, AListenerAddedTwiceIsHeardOnceAndAnEmptyOneIsNotAdded) {
  ListenerSet listeners;
  int heard = 0;
  const Action listener = [&heard] { ++heard; };
  Subscription first = listeners.add(listener);
  const Subscription again = listeners.add(listener);
  const Subscription empty = listeners.add(Action{});
  listeners.notify();
  EXPECT_EQ(heard, 1);
  first.reset();  // either ending removes it
  EXPECT_TRUE(listeners.empty());
}

}  // namespace
}  // namespace velmora
