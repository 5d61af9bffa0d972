#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

// What is remembered of an object after it has gone, so that references to it can tell.
struct ObjectSlot {
  uint32_t Life = 0;  // changes when the object is destroyed
  uint32_t Use = 0;   // changes then too, and whenever the object goes back to its pool
};

// The base of everything that a handle can name or that can own a task, a tween or a callback.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Ends the tasks, tweens, callbacks and leases of the current use. Pools call it.
  void EndUse() { ++slots_[slot_].Use; }

  // True for a node or component that is destroyed but whose memory lasts to the end of the frame.
  bool IsDestroyed() const { return retired_; }

  uint32_t Slot() const { return slot_; }
  static const ObjectSlot& SlotAt(uint32_t slot) { return slots_[slot]; }

  // While a subtree is being cloned: this object's copy. Null at any other time.
  Object* Twin() const { return twin_; }

 protected:
  // Makes every handle to this object read as null from now on.
  void Retire();

 private:
  friend class Cloner;
  static inline ObjectSlot* slots_ = nullptr;
  uint32_t slot_;
  bool retired_ = false;
  mutable Object* twin_ = nullptr;
};

// A dynamic_cast that remembers its answer for each concrete type; the game asks thousands of times a frame.
template <class T>
T* As(Object* object) {
  struct Answer {
    const std::type_info* Type = nullptr;
    std::ptrdiff_t Offset = 0;
    bool Matches = false;
  };
  static constinit std::array<Answer, 128> answers{};
  if (!object) return nullptr;
  const std::type_info* type = &typeid(*object);
  Answer& answer = answers[reinterpret_cast<uintptr_t>(type) / 8 % answers.size()];
  char* base = reinterpret_cast<char*>(object);
  if (answer.Type != type) {
    T* cast = dynamic_cast<T*>(object);
    answer = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
  }
  return answer.Matches ? reinterpret_cast<T*>(base + answer.Offset) : nullptr;
}

}  // namespace engine
