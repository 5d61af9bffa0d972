#pragma once

#include "engine/physics/Collider.h"
#include "framework/IActor.h"
#include "framework/IController.h"

namespace core {

// From something touched to its entity. Only that very node is searched; each answers null when it has no actor,
// when the actor is unbound, or when what is found is not a T.
class EX {
 public:
  template <class T = IActor>
  static T* GetActor(const engine::Node* node) {
    return node ? engine::As<T>(node->Get<IActor>()) : nullptr;
  }
  template <class T = IActor>
  static T* GetActor(const engine::Collider& collider) {
    return GetActor<T>(collider.GetNode());
  }
  template <class T = IController>
  static T* GetController(const engine::Node* node) {
    const IActor* actor = GetActor(node);
    return actor ? engine::As<T>(actor->Controller) : nullptr;
  }
  template <class T = IController>
  static T* GetController(const engine::Collider& collider) {
    return GetController<T>(collider.GetNode());
  }
};

}  // namespace core
