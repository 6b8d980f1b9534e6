#pragma once
// Registry<Entry>: entries in the order they were added, each with an id greater than any
// given before. Its subscriptions share its record, so ending one after the registry is gone
// does nothing. It may change while it is walked: an entry removed meanwhile is not reached,
// and the walk holds the record, so an entry may even end the registry.
//
// ListenerSet: a registry of actions that are told of a change, each at most once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/core/function.h"
#include "app/core/subscription.h"

namespace velmora {

template <class Entry>
class Registry {
 public:
  using Id = std::uint64_t;

  Registry() : record_(std::make_shared<Record>()) {}
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Adds `entry` after the others; the result removes it.
  Subscription add(Entry entry) { return removalOf(insert(std::move(entry))); }
  // Adds `entry` after the others and returns its id.
  Id insert(Entry entry) {
    record_->items.push_back({++record_->lastId, std::move(entry)});
    ++record_->count;
    return record_->lastId;
  }
  // Removes the entry `id`, if it is still here.
  void remove(Id id) { removeFrom(*record_, id); }
  // A subscription that removes the entry `id` when it ends.
  Subscription removalOf(Id id) const {
    return Subscription([weak = std::weak_ptr(record_), id] {
      if (const auto record = weak.lock()) removeFrom(*record, id);
    });
  }

  std::size_t size() const { return record_->count; }
  bool empty() const { return size() == 0; }
  // The id of the newest entry; 0 when there is none.
  Id newestId() const {
    const auto& items = record_->items;
    const auto newest = std::find_if(items.rbegin(), items.rend(), isPresent);
    return newest == items.rend() ? 0 : newest->id;
  }
  // The id of the first entry for which `match(entry)` holds; 0 when there is none.
  template <class Match>
  Id find(Match match) const {
    for (const Item& item : record_->items) {
      if (isPresent(item) && match(item.entry)) return item.id;
    }
    return 0;
  }

  // Calls `visit(entry)` for each entry, the oldest first, while it returns true. Entries
  // added meanwhile are reached in this same walk.
  template <class Visit>
  void visitOldestFirst(Visit visit) const {
    const Walk walk(record_);
    for (std::size_t index = 0; index < walk.record->items.size(); ++index) {
      if (!visitAt(*walk.record, index, visit)) return;
    }
  }
  // Calls `visit(entry)` for each entry present when the walk starts, the newest first,
  // while it returns true.
  template <class Visit>
  void visitNewestFirst(Visit visit) const {
    const Walk walk(record_);
    for (std::size_t index = walk.record->items.size(); index-- > 0;) {
      if (!visitAt(*walk.record, index, visit)) return;
    }
  }

 private:
  struct Item {
    Id id = 0;  // 0: removed while a walk ran; the place is closed when the walks end
    Entry entry;
  };
  struct Record {
    std::vector<Item> items;
    Id lastId = 0;
    std::size_t count = 0;
    int walks = 0;
  };
  // Counts the walks under way, and closes the places of removed entries after the last.
  struct Walk {
    std::shared_ptr<Record> record;
    explicit Walk(std::shared_ptr<Record> walked) : record(std::move(walked)) { ++record->walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
      if (--record->walks > 0) return;
      std::erase_if(record->items, [](const Item& item) { return !isPresent(item); });
    }
  };

  static bool isPresent(const Item& item) { return item.id != 0; }

  template <class Visit>
  static bool visitAt(const Record& record, std::size_t index, Visit& visit) {
    const Item& item = record.items[index];
    if (!isPresent(item)) return true;
    const Entry entry = item.entry;  // a copy outlives the entry's removal by the visit
    return visit(entry);
  }

  static void removeFrom(Record& record, Id id) {
    const auto found = std::find_if(record.items.begin(), record.items.end(),
                                    [id](const Item& item) { return item.id == id; });
    if (found == record.items.end()) return;
    --record.count;
    if (record.walks > 0) {
      found->id = 0;  // a walk is going through the list: leave a gap, close it afterwards
    } else {
      record.items.erase(found);
    }
  }

  std::shared_ptr<Record> record_;
};

class ListenerSet {
 public:
  // Adds `listener` unless it is here already; the result removes it (whichever addition
  // it came from). An empty listener is not added.
  Subscription add(Action listener) {
    if (!listener) return {};
    const auto here = listeners_.find([&](const Action& each) { return each == listener; });
    return listeners_.removalOf(here != 0 ? here : listeners_.insert(std::move(listener)));
  }
  bool empty() const { return listeners_.empty(); }

  // Calls every listener, the oldest first; one added meanwhile is reached as well.
  void notify() const {
    listeners_.visitOldestFirst([](const Action& listener) {
      listener();
      return true;
    });
  }

 private:
  Registry<Action> listeners_;
};

}  // namespace velmora
