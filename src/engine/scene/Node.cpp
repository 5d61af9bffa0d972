/*
 * Keeps the ownership tree of nodes, and world transforms that are worked out only when asked for.
 * A change marks the node and its descendants as moved, and World() brings the ancestors up to
 * date first. Moving a node takes Detach, Adopt and then UpdateActivation, because the first two
 * send no notices.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Node* Node::Create(std::string name, Node* parent) {
  Node* node = (parent ? *parent : Scene::Root()).Adopt(std::make_unique<Node>());
  node->Name = std::move(name);
  node->UpdateActivation();
  return node;
}

void Node::KeepAcrossScenes() {
  if (Parent()) SetParent(nullptr);
  kept_ = true;
}

void Node::EndUseOfSubtree() {
  EndUse();
  for (const auto& component : components_) component->EndUse();
  for (const auto& child : children_) child->EndUseOfSubtree();
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = &Scene::Root();
  if (dying_ || parent->dying_) return;
  for (const Node* above = parent; above; above = above->parent_)
    if (above == this) return Log::Error("{} can't become its own descendant", Path());
  parent->Adopt(Detach());
  // Indexed, since OnReparent may add a component and reallocate the vector.
  for (size_t i = 0; i < components_.size(); ++i) Log::Guard([&] { components_[i]->OnReparent(); });
  UpdateActivation();
}

// Follows only the first child that matches each name: with two children "A", "A/B" is never
// looked for in the second.
Node* Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_)
    if (child->Name == path.substr(0, slash))
      return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next)
    for (const auto& child : queue[next]->children_) {
      if (child->Name == name) return child.get();
      queue.push_back(child.get());
    }
  return nullptr;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + Name : Name; }

void Node::SetPosition(Vec3 position) {
  // Undoes UpdateWorld: with an unrotated, unscaled parent at (10, 0) and an anchor offset of (2,
  // 0), world (15, 0) is (5, 0) in the parent and is stored as (3, 0).
  const Vec2 local = parent_ ? parent_->World().Unapply(Vec2(position)) : Vec2(position);
  SetLocalPosition({local - anchorOffset_, position.z});
}

// A node is only ever brought up to date after its ancestors, so below a moved node everything is marked already.
void Node::MarkMoved() {
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->MarkMoved();
}

void Node::UpdateWorld() const {
  world_ = Transform::Of(Vec2(position_) + anchorOffset_, rotation_, Vec2(scale_));
  if (parent_) world_ = parent_->World() * world_;
  ++worldVersion_;
  moved_ = false;
}

Component* Node::Add(const ComponentType& type) {
  Component* component = Attach(type);
  // Must come before UpdateLive, which keeps a component off until it is created. On an inactive
  // node, creation is left to the UpdateActivation that wakes it.
  if (activeInHierarchy_) component->Create();
  component->UpdateLive();
  return component;
}

void Node::Send(std::string_view message) {
  for (size_t i = 0; i < components_.size() && !dying_; ++i) Log::Guard([&] { components_[i]->OnMessage(message); });
}

Node* Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->MarkMoved();
  return children_.emplace_back(std::move(child)).get();
}

Component* Node::Attach(const ComponentType& type) {
  Component* component = components_.emplace_back(type.Make()).get();
  component->node_ = this;
  component->type_ = &type;
  return component;
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Taken out before the erase, which would otherwise delete this node. activeInHierarchy_ keeps
  // its old value, so a later UpdateActivation can tell whether the move changed anything.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

}  // namespace engine
