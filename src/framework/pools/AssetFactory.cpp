#include "framework/pools/AssetFactory.h"

#include "engine/base/Log.h"
#include "framework/Logger.h"
#include "framework/ShortName.h"
#include "framework/pools/ResourceLoader.h"

namespace core {

engine::Component* AssetFactory::Alloc(std::string_view path, const std::type_info& type,
                                       engine::Component* (*find)(const engine::Node&)) {
  if (path.empty()) {
    engine::Log::Error("LoadPrefab Failed Path Null");
    return nullptr;
  }
  AssetPool& pool = EntryOf(_dic, path);
  if (!pool._prefab) pool._prefab = ResourceLoader::Load(path);
  if (!pool._prefab) {
    Logger::Error(fmt::format("LoadPrefab Load Failed path: {} type: {}", path, FullName(type)));
    return nullptr;
  }
  if (!engine::As<IFactoryObject>(find(*pool._prefab))) {
    Logger::Error(fmt::format("LoadPrefab Instantiate Failed path: {} type: {}", path, FullName(type)));
    return nullptr;
  }

  engine::Component* pooled = nullptr;
  for (; !pooled && !pool._stack.empty(); pool._stack.pop_back()) pooled = pool._stack.back();
  engine::Node* node = pooled ? pooled->GetNode() : pool._prefab->Clone(root_.GetNode());
  if (pooled) node->EndUseOfSubtree();  // the last use may have started something after it gave the clone back

  engine::Component* component = find(*node);
  IFactoryObject& object = *engine::As<IFactoryObject>(component);
  object.Key = path;
  object.IsAlloc = true;
  object.Init();
  return component;
}

void AssetFactory::Restore(engine::Component* component) {
  IFactoryObject* object = engine::As<IFactoryObject>(component);
  if (!object || !object->IsAlloc) return;
  object->Restore();
  if (!std::exchange(object->IsAlloc, false)) return;
  component->GetNode()->EndUseOfSubtree();
  EntryOf(_dic, object->Key)._stack.emplace_back(component);
}

// Forgetting a pool lets go of its template too: the engine keeps each template for the run, so that is all that
// unloading it takes.
void AssetFactory::Clear() {
  for (auto& [path, pool] : std::exchange(_dic, {}))
    for (; !pool._stack.empty(); pool._stack.pop_back())
      if (engine::Component* component = pool._stack.back()) {  // null when the scene has destroyed it meanwhile
        engine::As<IFactoryObject>(component)->Restore();
        component->GetNode()->EndUseOfSubtree();  // nothing that restoring started outlives the pool
      }
  _dic.clear();  // what went back while restoring is forgotten too
}

}  // namespace core
