// The whole page natively on the main screen, left alone: what one second of the clock costs
// (the tick, the store following the clock, the live dial's hands drawn again and their
// edits encoded), in time and in heap allocations, counted by this program's own global
// operator new. A second that turns the minute also draws the dial under the hands again,
// so it is measured apart, as the cost of a whole idle minute. Last, the start of a page
// whose storage holds many reminders, to its first frame.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "app/ui/edit_batch.h"
#include "tests/screens/app_harness.h"

namespace {

// Every allocation of the program passes here; the frees are not counted.
struct AllocationCount {
  std::size_t calls = 0;
  std::size_t bytes = 0;
};
AllocationCount allocations;

void* allocate(std::size_t size) {
  ++allocations.calls;
  allocations.bytes += size;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace velmora {
namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;

// The started page, drawing each frame into the batch the browser binding would apply.
class IdlePage {
 public:
  IdlePage() {
    app_.start();
    // The first seconds settle what the start leaves waiting (the names the batch defines
    // once, the capacity of the lists kept from frame to frame).
    for (int second = 0; second < 3; ++second) this->second();
  }

  // One tick of the clock and the frame it asks for.
  void second() {
    app_.page.scheduler.advance(testing::SECOND_MS);
    batch_.clear();
    app_.page.runtime.runFrame(app_.page.scheduler.monotonicMs(), batch_);
  }
  // Whether the next second turns the minute.
  bool minuteTurnsNext() const {
    const std::int64_t nextSecond = app_.page.scheduler.nowMs() / 1000 + 1;
    return nextSecond % SECONDS_PER_MINUTE == 0;
  }
  std::size_t batchWords() const { return batch_.words().size(); }

 private:
  testing::AppHarness app_;
  BatchEncoder batch_;
};

AllocationCount allocationsSince(const AllocationCount& before) {
  return {allocations.calls - before.calls, allocations.bytes - before.bytes};
}

void reportAllocations(benchmark::State& state, const AllocationCount& counted) {
  const auto perIteration = [](std::size_t count) {
    return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
  };
  state.counters["allocations"] = perIteration(counted.calls);
  state.counters["bytes"] = perIteration(counted.bytes);
}

// Seconds within a minute; the minute's turn is passed over untimed and uncounted.
void BM_IdleSecond(benchmark::State& state) {
  IdlePage page;
  AllocationCount counted;
  std::size_t words = 0;
  for (auto _ : state) {
    if (page.minuteTurnsNext()) {
      state.PauseTiming();
      page.second();
      state.ResumeTiming();
    }
    const AllocationCount before = allocations;
    page.second();
    const AllocationCount second = allocationsSince(before);
    counted.calls += second.calls;
    counted.bytes += second.bytes;
    words = page.batchWords();
  }
  reportAllocations(state, counted);
  state.counters["batch words"] = static_cast<double>(words);
}

// Sixty seconds, one of them turning the minute.
void BM_IdleMinute(benchmark::State& state) {
  IdlePage page;
  const AllocationCount before = allocations;
  for (auto _ : state) {
    for (std::int64_t second = 0; second < SECONDS_PER_MINUTE; ++second) page.second();
  }
  reportAllocations(state, allocationsSince(before));
}

// The stored list of the start benchmarks.
enum class StoredList : std::uint8_t {
  dated,         // reminders with ids of their own, one a day from 2026 on, each ringing daily
  idsToBeGiven,  // as many records without an id, then as many "stored-<n>" ids
};

std::string storedReminders(StoredList kind, std::int64_t count) {
  std::string text = "[";
  for (std::int64_t number = 0; number < count; ++number) {
    if (number > 0) text += ',';
    const std::string day = std::to_string(1 + number % 28);
    const std::string date = "2026-03-" + std::string(day.size() < 2 ? "0" : "") + day;
    if (kind == StoredList::dated) {
      text += R"({"id":"r)" + std::to_string(number) + R"(","title":"Pray","date":")" + date +
              R"(","time":"07:30","repeat":"daily","notify":true})";
    } else {
      const bool idless = number < count / 2;
      const std::string id = "stored-" + std::to_string(number - count / 2);
      text += idless ? std::string(R"({"title":"Pray"})")
                     : R"({"id":")" + id + R"(","title":"Pray"})";
    }
  }
  return text + "]";
}

// From the page's start (the stored settings read, the notifications sent to the host) to
// its first frame drawn.
void BM_StartWithStoredReminders(benchmark::State& state, StoredList kind) {
  const std::string stored = storedReminders(kind, state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<testing::AppHarness>();
    app->storage.setItem("reminders", stored);
    state.ResumeTiming();
    app->start();
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_IdleSecond)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleMinute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWithStoredReminders, dated, StoredList::dated)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartWithStoredReminders, ids_to_be_given, StoredList::idsToBeGiven)
    ->Arg(16'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora

BENCHMARK_MAIN();
