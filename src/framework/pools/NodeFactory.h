#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace core {

// A pool of plain clones of one node, for widgets. The one returned last is handed out first.
class NodeFactory {
 public:
  NodeFactory() = default;
  explicit NodeFactory(engine::Node* prefab) : _prefab(prefab) {}

  // False without a template, or once that is destroyed.
  bool IsValid() const { return _prefab; }
  // An active clone, the last child of `parent`. Null when the pool is not valid.
  engine::Node* Alloc(engine::Node* parent = nullptr);
  // Deactivates the clone, and ends its tasks, tweens and callbacks.
  void Restore(engine::Node* node);

 private:
  engine::Handle<engine::Node> _prefab;
  std::vector<engine::Handle<engine::Node>> _stack;
};

}  // namespace core
