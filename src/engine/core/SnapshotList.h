// A list that can be walked while it changes. A walk holds a snapshot, which keeps the items alive
// and in order; the list is copied only if it changes meanwhile, so a quiet walk costs nothing.
#pragma once

#include <memory>
#include <vector>

namespace engine {

template <typename T>
class SnapshotList {
 public:
  using Items = std::vector<T>;

  class Snapshot {
   public:
    explicit Snapshot(std::shared_ptr<const Items> items) : _items(std::move(items)) {}

    auto begin() const { return _items->begin(); }
    auto end() const { return _items->end(); }
    auto rbegin() const { return _items->rbegin(); }
    auto rend() const { return _items->rend(); }
    std::size_t size() const { return _items->size(); }
    bool empty() const { return _items->empty(); }
    T operator[](std::size_t index) const { return _items->at(index); }

   private:
    std::shared_ptr<const Items> _items;
  };

  Snapshot snapshot() const { return Snapshot(_items); }

  /// For a look that runs no foreign code.
  const Items& view() const { return *_items; }

  Items& edit() {
    if (_items.use_count() > 1) _items = std::make_shared<Items>(*_items);
    return *_items;
  }

 private:
  std::shared_ptr<Items> _items = std::make_shared<Items>();
};

}  // namespace engine
