#pragma once

#include <utility>

namespace core {

// The arguments of a request, whatever they are.
struct ITuple {
  virtual ~ITuple() = default;
};

// `Tuple<>::Create(item)` packs one; the request gets it back with a dynamic_cast to `Tuple<T>`.
template <class T = int>
struct Tuple : ITuple {
  T item1{};

  template <class Item>
  static Tuple<Item> Create(Item item) {
    Tuple<Item> tuple;
    tuple.item1 = std::move(item);
    return tuple;
  }
  bool Equals(const Tuple& other) const { return item1 == other.item1; }
};

}  // namespace core
