#pragma once

#include "tables/Enums.h"

namespace engine {
class Fields;
}  // namespace engine

namespace actor {

enum class Inequality { Greater, EqualGreater, Less, EqualLess, Equal, NotEqual };
engine::EnumTable EnumNames(Inequality);

// A demand on how much of an item the hero holds.
struct Condition {
  ::ItemCatetory ItemCatetory = ::ItemCatetory::Currency;
  int ItemId = 1;
  int ItemLevel = 1;
  int ItemAmount = 1;
  actor::Inequality Inequality = actor::Inequality::Greater;  // the amount held stands on its left

  void Describe(engine::Fields& f);
  bool Check() const;
};

}  // namespace actor
