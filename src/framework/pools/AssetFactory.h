#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/pools/IFactoryObject.h"
#include "framework/pools/TextMap.h"

namespace core {

// A world's pool of template clones, by resource path. The one returned last is handed out first.
class AssetFactory {
 public:
  // New clones become children of the node of `root`.
  explicit AssetFactory(const engine::Component& root) : root_(root) {}

  // The T of an active clone, at once. Null, with an error logged, when there is no such template or it has no T.
  template <class T>
  T* Alloc(std::string_view path) {
    return engine::As<T>(
        Alloc(path, typeid(T), [](const engine::Node& node) -> engine::Component* { return node.Get<T>(); }));
  }
  void Restore(engine::Component* object);
  // Restores each clone waiting in the pools once more, lets go of the templates and forgets the pools. The clones
  // stay in the scene, inactive, as anything of it may still reach them; they go with the scene.
  void Clear();

  // Calls `visit(path, node)` for each clone waiting in the pools, for checks.
  template <class Visit>
  void ForEachPooled(Visit visit) const {
    for (const auto& [path, pool] : _dic)
      for (engine::Component* object : pool._stack)
        if (object) visit(path, *object->GetNode());
  }

 private:
  struct AssetPool {
    const engine::Node* _prefab = nullptr;
    std::vector<engine::Handle<engine::Component>> _stack;  // the pooled component of each clone
  };
  engine::Component* Alloc(std::string_view path, const std::type_info& type,
                           engine::Component* (*find)(const engine::Node&));

  const engine::Component& root_;
  TextMap<AssetPool> _dic;
};

}  // namespace core
