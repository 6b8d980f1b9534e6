// The view runtime's redraw cost: reconciling a 2,000-node tree in which 5 % of the
// attributes changed, into the batch the page applies. Also the same with the tree built
// anew (what a screen's redraw does), and an unchanged tree handed back.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "app/core/manual_scheduler.h"
#include "app/ui/edit_batch.h"
#include "app/ui/html.h"
#include "app/ui/runtime.h"
#include "bench/bench_page_host.h"
#include "app/ui/svg.h"

namespace velmora {
namespace {

constexpr int GROUPS = 40;
constexpr int ITEMS_PER_GROUP = 49;  // 1 + 40 × (1 + 49) = 2,001 nodes
constexpr int CHANGE_EVERY = 20;     // 5 % of the attributes

// A dial-like tree; `variant` 1 changes every twentieth attribute.
View buildTree(int variant) {
  std::vector<View> groups;
  int attributeNumber = 0;
  for (int group = 0; group < GROUPS; ++group) {
    std::vector<View> items;
    for (int item = 0; item < ITEMS_PER_GROUP; ++item) {
      const auto value = [&] {
        const bool changed = variant == 1 && attributeNumber++ % CHANGE_EVERY == 0;
        return item * 3.5 + group + (changed ? 0.25 : 0);
      };
      const double cx = value();
      const double cy = value();
      const double r = value();
      items.push_back(svg::circle(attr("cx", cx), attr("cy", cy), attr("r", r)));
    }
    groups.push_back(
        svg::g(attr("transform", "rotate(" + std::to_string(group * 9) + ")"), std::move(items)));
  }
  return svg::svg(attr("viewBox", "0 0 1000 1000"), std::move(groups));
}

struct Page {
  ManualScheduler scheduler;
  BenchPageHost host;
  BatchEncoder batch;
  Runtime runtime{scheduler, host};

  void draw(const View& tree) {
    runtime.mount(tree);
    runtime.runFrame(0, batch);
  }
};

void reportEdits(benchmark::State& state, std::size_t words) {
  state.counters["batch words"] = static_cast<double>(words);
}

void BM_ReconcileFivePercentChanged(benchmark::State& state) {
  const View trees[] = {buildTree(0), buildTree(1)};
  Page page;
  page.draw(trees[0]);
  std::size_t next = 1;
  std::size_t words = 0;
  for (auto _ : state) {
    page.batch.clear();
    page.draw(trees[next]);
    words = page.batch.words().size();
    next ^= 1;
  }
  reportEdits(state, words);
}
BENCHMARK(BM_ReconcileFivePercentChanged)->Unit(benchmark::kMicrosecond);

void BM_BuildAndReconcileFivePercentChanged(benchmark::State& state) {
  Page page;
  page.draw(buildTree(0));
  int next = 1;
  std::size_t words = 0;
  for (auto _ : state) {
    page.batch.clear();
    page.draw(buildTree(next));
    words = page.batch.words().size();
    next ^= 1;
  }
  reportEdits(state, words);
}
BENCHMARK(BM_BuildAndReconcileFivePercentChanged)->Unit(benchmark::kMicrosecond);

void BM_ReconcileTheSameTree(benchmark::State& state) {
  const View tree = buildTree(0);
  Page page;
  page.draw(tree);
  for (auto _ : state) {
    page.batch.clear();
    page.draw(tree);
  }
  reportEdits(state, page.batch.words().size());
}
BENCHMARK(BM_ReconcileTheSameTree)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
