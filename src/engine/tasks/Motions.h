#pragma once

#include "engine/tasks/Motion.h"

namespace engine {
class Node;
}

// The steps that a Tween is made of. The ease is OutQuad unless `.With(...)` gives another; a null target is fine.
namespace engine::tween {

// A float, int, Vec2, Vec3 or Color behind a getter and a setter, which reach no further than `target`.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Motion Value(const Object* target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
  return {Owner::Lasting(target), [get] { return ToChannels(get()); },
          [set](Motion::Channels value) { set(FromChannels<T>(value)); }, ToChannels(to), seconds};
}

// The same for a field of `target`: `Field(group, &CanvasGroup::Alpha, 0, 0.5f)`.
template <class Class, class T>
Motion Field(std::type_identity_t<Class>* target, T Class::*field, std::type_identity_t<T> to, float seconds) {
  return Value(
      target, [target, field] { return target->*field; }, [target, field](T value) { target->*field = value; }, to,
      seconds);
}

// The colour of a renderer or a UI graphic, given as a pointer or a handle.
template <class Target>
Motion Tint(const Target& target, Color to, float seconds) {
  using Class = std::remove_reference_t<decltype(*target)>;
  Class* object = target;
  return Value(
      object, [object] { return object->Color; }, [object](Color value) { object->Color = value; }, to, seconds);
}

Motion Move(Node* node, Vec3 to, float seconds);
Motion MoveX(Node* node, float to, float seconds);
Motion MoveY(Node* node, float to, float seconds);
Motion LocalMove(Node* node, Vec3 to, float seconds);
Motion LocalMoveX(Node* node, float to, float seconds);
Motion LocalMoveY(Node* node, float to, float seconds);
// Moves evenly unless given an ease; the rise and fall are always those of a thrown thing.
Motion LocalJump(Node* node, Vec3 to, float height, int jumps, float seconds);

Motion Scale(Node* node, Vec3 to, float seconds);
Motion ScaleY(Node* node, float to, float seconds);
// To that local angle, without taking the short way round: from 180, 360 is another half turn.
Motion Rotate(Node* node, float degrees, float seconds);

// `vibrato` is in swings a second; there is always at least one.
Motion PunchScale(Node* node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Motion Shake(Node* node, float seconds, const Shaking& shaking);

}  // namespace engine::tween
