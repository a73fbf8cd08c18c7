// Lists that keep their nodes sorted by a unique key and linked to their neighbours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace keelhall {

template <class TKey, class TData>
class TBasicOrderList {
 public:
  // A node keeps its address until it is removed.
  struct TNode {
    TNode* Prev;
    TNode* Next;
    const TKey Key;
    TData Data;
  };

  TBasicOrderList() = default;
  TBasicOrderList(const TBasicOrderList&) = delete;
  TBasicOrderList& operator=(const TBasicOrderList&) = delete;
  ~TBasicOrderList() { Clear(); }

  int Count() const { return static_cast<int>(nodes_.size()); }
  // In ascending order of the keys.
  TNode& operator[](int index) const { return *nodes_.at(index); }

  // For an absent key, `node` becomes the one with the next smaller key, or null.
  bool Find(const TKey& key, TNode*& node) const {
    const auto place = PlaceOf(key);
    const bool found = Holds(place, key);
    node = found ? place->get() : Before(place);
    return found;
  }

  // False when the key is present already.
  bool Add(const TKey& key, TData data) {
    const auto place = PlaceOf(key);
    if (Holds(place, key)) return false;
    TNode* next = place == nodes_.end() ? nullptr : place->get();
    TNode* node =
        nodes_.insert(place, std::make_unique<TNode>(TNode{Before(place), next, key, std::move(data)}))
            ->get();
    if (node->Prev) node->Prev->Next = node;
    if (node->Next) node->Next->Prev = node;
    return true;
  }

  // False when the key is absent.
  bool Delete(const TKey& key) {
    const auto place = PlaceOf(key);
    if (!Holds(place, key)) return false;
    TNode& node = **place;
    if (node.Prev) node.Prev->Next = node.Next;
    if (node.Next) node.Next->Prev = node.Prev;
    TData data = std::move(node.Data);
    nodes_.erase(place);
    if (OnDelete) OnDelete(data);
    return true;
  }

  void Clear() {
    for (const auto& node : std::exchange(nodes_, {})) {
      if (OnDelete) OnDelete(node->Data);
    }
  }

  // Sees the data of every node that is removed, also by Clear and by the destructor.
  std::function<void(TData& data)> OnDelete;

 private:
  using TNodes = std::vector<std::unique_ptr<TNode>>;
  using TPlace = typename TNodes::const_iterator;

  TPlace PlaceOf(const TKey& key) const { return std::ranges::lower_bound(nodes_, key, {}, &TNode::Key); }
  bool Holds(TPlace place, const TKey& key) const { return place != nodes_.end() && (*place)->Key == key; }
  TNode* Before(TPlace place) const { return place == nodes_.begin() ? nullptr : (place - 1)->get(); }

  TNodes nodes_;
};

template <class TData>
using TOrderList = TBasicOrderList<int64_t, TData>;

// Keys compare as unsigned bytes.
template <class TData>
using TStrOrderList = TBasicOrderList<std::string, TData>;

}  // namespace keelhall
