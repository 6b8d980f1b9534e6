#include "app/ui/component.h"

#include <algorithm>

#include "app/ui/runtime.h"

namespace velmora {

void Component::redraw() {
  if (node_) runtime_.requestRedraw(*node_);
}

void Component::keepForThisDrawing(Subscription subscription) {
  drawingSubscriptions_.push_back(std::move(subscription));
}

void Component::beginDrawing() {
  drawingSubscriptions_.clear();
  for (SourceWatch& watch : watches_) watch.changed.clear();
}

void Component::endDrawing() {
  // A source no field of which was read in this drawing is heard no more.
  std::erase_if(watches_, [](const SourceWatch& watch) { return watch.changed.empty(); });
}

void Component::watch(void* source, Observe observe, Function<bool()> changed) {
  auto found = std::find_if(watches_.begin(), watches_.end(),
                            [source](const SourceWatch& watch) { return watch.source == source; });
  if (found == watches_.end()) {
    Subscription subscription(observe(source, [this, source] { sourceChanged(source); }));
    watches_.push_back({source, std::move(subscription), {}});
    found = watches_.end() - 1;
  }
  found->changed.push_back(std::move(changed));
}

void Component::sourceChanged(const void* source) {
  for (const SourceWatch& watch : watches_) {
    if (watch.source != source) continue;
    if (std::any_of(watch.changed.begin(), watch.changed.end(),
                    [](const Function<bool()>& changed) { return changed(); })) {
      redraw();
    }
    return;
  }
}

}  // namespace velmora
