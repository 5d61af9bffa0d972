#pragma once

#include <memory>

#include "framework/pools/NodeFactory.h"
#include "framework/ui/UIObject.h"

namespace core {

// A pooled element that follows something in the world. The authored one stays closed, as the template.
class UIGame : public UIObject {
 public:
  std::shared_ptr<NodeFactory> Factory;  // shared by the template and its clones

  // On the template: an open clone beside it.
  template <class T>
  T* Alloc() {
    return engine::As<T>(AllocClone());
  }
  // On a clone: closes it and returns it to the pool.
  void RestoreSelf();

 private:
  UIGame* AllocClone();
};

}  // namespace core
