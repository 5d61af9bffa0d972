#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Whether a search among descendants goes into those that are switched off. The node asked is always searched.
enum class Inactive { Skip, Include };

// One object of the scene graph. Its parent owns it; keep a Handle to it.
class Node final : public Object {
 public:
  // A new, active, empty node; at the top of the scene when there is no parent.
  static Node* Create(std::string name, Node* parent = nullptr);
  // A copy of this subtree, with its authored fields as they are now and the same local transform.
  Node* Clone(Node* parent = nullptr) const;
  // Takes the subtree out of the scene at once. Its memory lasts to the end of the frame, so a component may
  // do this to its own node.
  void Destroy();
  // Moves the node to the top of the scene, where it outlives scene loads.
  void KeepAcrossScenes();
  // Ends the current use (see Object::EndUse) of every node and component of the subtree.
  void EndUseOfSubtree();

  std::string Name;
  std::string Tag;
  int Layer = 0;  // see Layers

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Null at the top of the scene.
  Node* Parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }
  // Makes this the last child of `parent`. It keeps its local transform, so set the position afterwards.
  void SetParent(Node* parent);
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  // The descendant at "Child/Grandchild", or null.
  Node* Find(std::string_view path) const;
  // The nearest descendant of that name at any depth, active or not, or null.
  Node* FindDescendant(std::string_view name) const;
  // The names from the top down to this node, for messages.
  std::string Path() const;

  // Transforms are 2D. A z is carried along untouched, and rotations are degrees anticlockwise.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position) { Change(position_, position); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale) { Change(scale_, scale); }
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees) { Change(rotation_, degrees); }
  // The point in the parent that the local position is measured from. UI layout sets it.
  Vec2 AnchorOffset() const { return anchorOffset_; }
  void SetAnchorOffset(Vec2 offset) { Change(anchorOffset_, offset); }
  Vec3 Position() const { return {World().Origin, position_.z}; }
  void SetPosition(Vec3 position);
  const Transform& World() const {
    if (moved_) UpdateWorld();
    return world_;
  }
  // Differs from its last reading when World() may have changed since.
  uint32_t WorldVersion() const { return World(), worldVersion_; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // On an active node the component is created and enabled before this returns.
  Component* Add(const ComponentType& type);
  template <class T>
  T* Add() {
    return static_cast<T*>(Add(kComponentType<T>));
  }
  // Calls OnMessage on each of the node's components.
  void Send(std::string_view message);

  // The first T on this node, or null. T may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components_)
      if (T* match = As<T>(component.get())) return match;
    return nullptr;
  }
  // The first T on this node or below it, depth first in child order.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_)
      if (child->active_ || inactive == Inactive::Include)
        if (T* match = child->GetInChildren<T>(inactive)) return match;
    return nullptr;
  }
  // Calls `visit(T&)` for every T on this node or below it, in that order. It must not add or remove nodes.
  template <class T, class Visit>
  void ForEachInChildren(Inactive inactive, Visit&& visit) const {
    for (const auto& component : components_)
      if (T* match = As<T>(component.get())) visit(*match);
    for (const auto& child : children_)
      if (child->active_ || inactive == Inactive::Include) child->ForEachInChildren<T>(inactive, visit);
  }
  template <class T>
  std::vector<Handle<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Handle<T>> all;
    ForEachInChildren<T>(inactive, [&](T& match) { all.emplace_back(&match); });
    return all;
  }
  // The first T on this node or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->parent_)
      if (T* match = node->Get<T>()) return match;
    return nullptr;
  }

 private:
  friend class Component;
  friend class Cloner;
  friend class Scene;
  friend class TemplateBuilder;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    MarkMoved();
  }
  void MarkMoved();
  void UpdateWorld() const;

  // Neither of these sends a notice; UpdateActivation sends all that are due in the subtree.
  Node* Adopt(std::unique_ptr<Node> child);
  Component* Attach(const ComponentType& type);
  std::unique_ptr<Node> Detach();
  void UpdateActivation();
  void SpreadActivation(std::vector<Component*>& changed);
  // Children before parents.
  void Gather(std::vector<Node*>& nodes);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Vec3 scale_{1};
  float rotation_ = 0;
  Vec2 anchorOffset_{0};
  mutable Transform world_;
  mutable uint32_t worldVersion_ = 0;
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool isScene_ = false;
  bool kept_ = false;
  bool dying_ = false;
};

}  // namespace engine
