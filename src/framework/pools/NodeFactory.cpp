/*
 * Reuses waiting clones before cloning the template again.
 */
#include "framework/pools/NodeFactory.h"

#include <algorithm>

namespace core {

engine::Node* NodeFactory::Alloc(engine::Node* parent) {
  if (!IsValid()) return nullptr;
  engine::Node* node = nullptr;
  // Clones destroyed while they waited read as null and are dropped.
  for (; !node && !_stack.empty(); _stack.pop_back()) node = _stack.back();
  if (node) {
    node->EndUseOfSubtree();
    node->SetParent(parent);
  } else {
    node = _prefab->Clone(parent);
  }
  // The template may itself be inactive, as a closed UIGame is, so a fresh clone needs this as
  // well.
  node->SetActive(true);
  return node;
}

void NodeFactory::Restore(engine::Node* node) {
  // The scan keeps a node that is returned twice from reaching two users.
  if (!node || std::ranges::any_of(_stack, [node](const auto& pooled) { return pooled == node; })) return;
  node->SetActive(false);
  node->EndUseOfSubtree();
  _stack.emplace_back(node);
}

}  // namespace core
