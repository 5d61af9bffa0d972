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

  engine::Node* node = nullptr;
  for (; !node && !pool._stack.empty(); pool._stack.pop_back()) node = pool._stack.back();
  if (node)
    node->EndUseOfSubtree();  // the last use may have started something after it gave the clone back
  else
    node = pool._prefab->Clone(root_.GetNode());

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
  EntryOf(_dic, object->Key)._stack.emplace_back(component->GetNode());
}

void AssetFactory::Clear() { _dic.clear(); }

}  // namespace core
