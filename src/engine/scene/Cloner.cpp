/*
 * Copies a node with its subtree in three walks over the source, linked by the twin_ pointers that
 * lead from each original to its copy. The first builds nodes and components, the second fills in
 * the components' fields, and the third clears the pointers.
 */
#include "engine/scene/Cloner.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Node* Node::Clone(Node* parent) const {
  // Without a parent the copy goes under the scene's root. Its activation is brought up to date
  // only once it hangs there with its fields filled in.
  Node* copy = (parent ? *parent : Scene::Root()).Adopt(Cloner::Copy(*this));
  copy->UpdateActivation();
  return copy;
}

std::unique_ptr<Node> Cloner::Copy(const Node& source) {
  std::unique_ptr<Node> copy = CopyShape(source);
  // Waits until the whole shape exists, so that every original in the subtree has its twin by
  // then.
  CopyFields(source);
  Forget(source);
  return copy;
}

std::unique_ptr<Node> Cloner::CopyShape(const Node& source) {
  auto copy = std::make_unique<Node>();
  source.twin_ = copy.get();
  copy->Name = source.Name;
  copy->Tag = source.Tag;
  copy->Layer = source.Layer;
  copy->active_ = source.active_;
  copy->position_ = source.position_;
  copy->scale_ = source.scale_;
  copy->rotation_ = source.rotation_;
  copy->anchorOffset_ = source.anchorOffset_;
  copy->components_.reserve(source.components_.size());
  for (const auto& component : source.components_) {
    Component* twin = copy->Attach(component->GetType());
    twin->enabled_ = component->enabled_;
    component->twin_ = twin;
  }
  copy->children_.reserve(source.children_.size());
  for (const auto& child : source.children_) copy->Adopt(CopyShape(*child));
  return copy;
}

void Cloner::CopyFields(const Node& source) {
  for (const auto& component : source.components_)
    Fields::Of(static_cast<Component&>(*component->twin_)).CopyFrom(Fields::Of(*component));
  for (const auto& child : source.children_) CopyFields(*child);
}

// Comes last, as CopyFields still needs the twins, and keeps no pointer to a copy that may be
// destroyed later.
void Cloner::Forget(const Node& source) {
  source.twin_ = nullptr;
  for (const auto& component : source.components_) component->twin_ = nullptr;
  for (const auto& child : source.children_) Forget(*child);
}

}  // namespace engine
