#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace engine {

class Collider;
class Component;
class Fields;
class Node;

// Which of the costly callbacks a type of component overrides; the others are never made.
struct ComponentHooks {
  bool Frame, TriggerEnter, TriggerStay, TriggerExit, CollisionEnter;
};

struct ComponentType {
  std::unique_ptr<Component> (*Make)();
  ComponentHooks Hooks;

  // By the name that content uses; null for an unknown one.
  static const ComponentType* Find(std::string_view name);
  // The name that content uses for it.
  static std::string_view NameOf(const ComponentType& type);
  static void Register(std::string_view name, const ComponentType& type);
};

// A piece of behaviour on a node. Its constructor must do nothing but set defaults: templates are kept as
// components too, and those are never created. Include Node.h to reach the node.
class Component : public Object {
 public:
  // Never null, once the component is on its node.
  Node* GetNode() const { return node_; }
  const ComponentType& GetType() const { return *type_; }
  const ComponentHooks& Hooks() const { return type_->Hooks; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable: created, enabled, and on an active node.
  bool IsLive() const { return live_; }

  // Lists the authored fields (see Fields.h). Content can also give any component "Enabled": false.
  virtual void Describe(Fields&) {}

  // Once, when the node is first active: children before parents, and all before any OnEnable.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once a frame while live, whatever the time scale.
  virtual void OnFrame() {}
  // Only for a component that was created. Handles to it read as null right afterwards.
  virtual void OnDestroy() {}
  // Its node has been given another parent.
  virtual void OnReparent() {}
  // From an animator's event, or Node::Send.
  virtual void OnMessage(std::string_view /*message*/) {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*pause*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Scene;
  friend class Cloner;
  void Create();
  // Sends the enable or disable notice that is due, if any.
  void UpdateLive();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  size_t frameIndex_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
};

namespace detail {
using Plain = void (Component::*)();
using Contact = void (Component::*)(Collider&);
}  // namespace detail

// A callback that T inherits from Component has Component's member type; an overridden one does not.
// clang-format off
template <class T>
inline constexpr ComponentType kComponentType{
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    {!requires { { &T::OnFrame } -> std::same_as<detail::Plain>; },
     !requires { { &T::OnTriggerEnter } -> std::same_as<detail::Contact>; },
     !requires { { &T::OnTriggerStay } -> std::same_as<detail::Contact>; },
     !requires { { &T::OnTriggerExit } -> std::same_as<detail::Contact>; },
     !requires { { &T::OnCollisionEnter } -> std::same_as<detail::Contact>; }}};
// clang-format on

// Lets content use a component. In its source file: `const engine::Registered<AItem> registered{"AItem"};`
template <class T>
struct Registered {
  explicit Registered(std::string_view name) { ComponentType::Register(name, kComponentType<T>); }
};

}  // namespace engine
