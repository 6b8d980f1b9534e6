#include "app/ui/component.h"

#include <algorithm>
#include <cstddef>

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
  for (SourceWatch& watch : watches_) watch.fieldsRead = 0;
}

void Component::endDrawing() {
  for (SourceWatch& watch : watches_) {
    watch.fields.resize(watch.fieldsRead);  // fields this drawing no longer read
  }
  // A source no field of which was read in this drawing is heard no more.
  std::erase_if(watches_, [](const SourceWatch& watch) { return watch.fields.empty(); });
}

std::unique_ptr<Component::FieldWatch>& Component::nextFieldWatch(void* source, Observe observe) {
  auto found = std::find_if(watches_.begin(), watches_.end(),
                            [source](const SourceWatch& watch) { return watch.source == source; });
  if (found == watches_.end()) {
    watches_.push_back({source, observe(source, [this, source] { sourceChanged(source); }), {}});
    found = watches_.end() - 1;
  }
  if (found->fieldsRead == found->fields.size()) found->fields.emplace_back();
  return found->fields[found->fieldsRead++];
}

void Component::sourceChanged(const void* source) {
  for (const SourceWatch& watch : watches_) {
    if (watch.source != source) continue;
    const auto current = watch.fields.begin() + static_cast<std::ptrdiff_t>(watch.fieldsRead);
    if (std::any_of(watch.fields.begin(), current,
                    [](const std::unique_ptr<FieldWatch>& field) { return field->changed(); })) {
      redraw();
    }
    return;
  }
}

}  // namespace velmora
