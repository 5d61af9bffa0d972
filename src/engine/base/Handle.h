#pragma once

#include <concepts>
#include <cstddef>

#include "engine/base/Object.h"

namespace engine {

[[noreturn]] void ThrowNullReference();

// A reference that can outlive its target. It stands in for a T*, and T may be incomplete where it is declared.
// Going through a null one throws; the engine logs that and carries on with the next callback.
template <class T, uint32_t ObjectSlot::*Stamp>
class Reference {
 public:
  Reference() = default;
  Reference(std::nullptr_t) {}
  Reference(T* target) {
    if (!target || target->IsDestroyed()) return;
    target_ = target;
    slot_ = target->Slot();
    stamp_ = Object::SlotAt(slot_).*Stamp;
  }
  template <class U, uint32_t ObjectSlot::*OtherStamp>
  requires(std::convertible_to<U*, T*> && !(std::same_as<U, T> && OtherStamp == Stamp))
      Reference(const Reference<U, OtherStamp>& other)
      : Reference(other.Get()) {}

  T* Get() const { return target_ && Object::SlotAt(slot_).*Stamp == stamp_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowNullReference();
    return target;
  }

 private:
  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t stamp_ = 0;
};

// Reads as null once its target is destroyed.
template <class T>
using Handle = Reference<T, &ObjectSlot::Life>;

// Reads as null once its target is destroyed or has gone back to its pool, so it never names the next use.
template <class T>
using Lease = Reference<T, &ObjectSlot::Use>;

// Whose a task, a tween or a stored callback is. It ends with the owner's current use.
class Owner {
 public:
  Owner() = default;
  Owner(const Object* object) : Owner(object, &ObjectSlot::Use) {}
  template <class T, uint32_t ObjectSlot::*Stamp>
  Owner(const Reference<T, Stamp>& object) : Owner(object.Get()) {}

  // For wiring that is done once, on creation, and has to survive trips through a pool (a card's own button).
  static Owner Lasting(const Object* object) { return {object, &ObjectSlot::Life}; }

  bool IsAlive() const { return kind_ && Object::SlotAt(slot_).*kind_ == stamp_; }
  bool Is(const Object* object) const { return object && IsAlive() && slot_ == object->Slot(); }

 private:
  Owner(const Object* object, uint32_t ObjectSlot::*kind) {
    if (!object || object->IsDestroyed()) return;
    kind_ = kind;
    slot_ = object->Slot();
    stamp_ = Object::SlotAt(slot_).*kind;
  }

  uint32_t ObjectSlot::*kind_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t stamp_ = 0;
};

}  // namespace engine
