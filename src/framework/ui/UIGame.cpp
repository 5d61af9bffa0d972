/*
 * Makes an authored element the template of a pool that it shares with its clones.
 */
#include "framework/ui/UIGame.h"

namespace core {

void UIGame::RestoreSelf() {
  OnClose();
  if (Factory) Factory->Restore(GetNode());
}

UIGame* UIGame::AllocClone() {
  // The first call makes the pool, with this node as its template.
  if (!Factory) Factory = std::make_shared<NodeFactory>(GetNode());
  engine::Node* node = Factory->Alloc(GetNode()->Parent());
  if (!node) return nullptr;
  // Each use starts at scale 1, whatever the last one left.
  node->SetLocalScale(engine::Vec3(1));
  UIGame* clone = node->Get<UIGame>();
  clone->Factory = Factory;
  clone->Open();
  return clone;
}

}  // namespace core
