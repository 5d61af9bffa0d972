#include "engine/render/Sorting.h"

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<SortingGroup> registered{"SortingGroup"};

struct Ranks {
  std::uint32_t Last = 0;
};

}  // namespace

EnumTable EnumNames(SortingLayer) {
  using enum SortingLayer;
  static constexpr EnumEntry kNames[] = {{Floor, "Floor"}, {Decal, "Decal"},   {Shadow, "Shadow"},
                                         {Main, "Main"},   {Effect, "Effect"}, {Overlay, "Overlay"}};
  return kNames;
}

void Sorted::Describe(Fields& f) {
  f("SortingLayer", SortingLayer);
  f("Order", Order);
}

void Sorted::OnEnable() {
  if (rank_ != 0) return;
  // Children are enabled first but belong in front, so the whole subtree is ranked again.
  GetNode()->ForEachInChildren<Sorted>(Inactive::Include,
                                       [](Sorted& sorted) { sorted.rank_ = ++PerRun<Ranks>().Last; });
}

}  // namespace engine
