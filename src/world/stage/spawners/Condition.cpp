/*
 * Compares what the hero holds of one item with a set amount. A spawner asks each of its
 * conditions as the hero enters, and one that fails keeps the entry from counting.
 */
#include "world/stage/spawners/Condition.h"

#include "engine/base/Fields.h"
#include "world/stage/StageAccess.h"

namespace actor {

engine::EnumTable EnumNames(Inequality) {
  using enum Inequality;
  // Static, so that the entries outlive the call that hands them out.
  static constexpr engine::EnumEntry kNames[] = {{Greater, "Greater"}, {EqualGreater, "EqualGreater"},
                                                 {Less, "Less"},       {EqualLess, "EqualLess"},
                                                 {Equal, "Equal"},     {NotEqual, "NotEqual"}};
  return kNames;
}

void Condition::Describe(engine::Fields& f) {
  f("ItemCatetory", ItemCatetory);
  f("ItemId", ItemId);
  f("ItemLevel", ItemLevel);
  f("ItemAmount", ItemAmount);
  f("Inequality", Inequality);
}

bool Condition::Check() const {
  using enum actor::Inequality;
  // With the default Greater and an amount of 1, holding 1 fails and holding 2 passes.
  const int held = stage::Held(ItemCatetory, ItemId, ItemLevel);
  switch (Inequality) {
    case Greater:
      return held > ItemAmount;
    case EqualGreater:
      return held >= ItemAmount;
    case Less:
      return held < ItemAmount;
    case EqualLess:
      return held <= ItemAmount;
    case Equal:
      return held == ItemAmount;
    case NotEqual:
      return held != ItemAmount;
  }
  // Reached only by a value outside the six, which then demands nothing.
  return true;
}

}  // namespace actor
