// When a node's components are created, enabled, disabled and destroyed.

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The components that are owed a notice. A callback that switches more nodes stacks its own on top.
struct Pending : std::vector<Component*> {};

}  // namespace

void Node::SetActive(bool active) {
  if (active_ == active || dying_) return;
  active_ = active;
  UpdateActivation();
}

void Node::UpdateActivation() {
  Pending& pending = PerRun<Pending>();
  const size_t first = pending.size();
  // The scene itself never changes, but a load puts many roots under it that wake together.
  if (isScene_)
    for (const auto& root : children_) root->SpreadActivation(pending);
  else
    SpreadActivation(pending);
  const size_t end = pending.size();
  if (activeInHierarchy_)
    for (size_t i = first; i < end; ++i) pending[i]->Create();
  for (size_t i = first; i < end; ++i) pending[i]->UpdateLive();
  pending.resize(first);
}

void Node::SpreadActivation(std::vector<Component*>& changed) {
  const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& child : children_) child->SpreadActivation(changed);
  for (const auto& component : components_) changed.push_back(component.get());
}

void Node::Destroy() {
  if (dying_ || !parent_) return;
  std::vector<Node*> nodes;
  Gather(nodes);
  for (Node* node : nodes) node->dying_ = true;
  UpdateActivation();
  for (Node* node : nodes)
    for (size_t i = 0; i < node->components_.size(); ++i)
      if (Component& component = *node->components_[i]; component.created_) {
        component.UpdateLive();
        Log::Guard([&] { component.OnDestroy(); });
      }
  for (Node* node : nodes) {
    node->Retire();
    for (const auto& component : node->components_) component->Retire();
  }
  Scene::Bury(Detach());
}

void Node::Gather(std::vector<Node*>& nodes) {
  if (dying_) return;
  for (const auto& child : children_) child->Gather(nodes);
  nodes.push_back(this);
}

}  // namespace engine
