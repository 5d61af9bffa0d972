/*
 * Hands out scene objects by key, reusing waiting ones before making more; made_ owns them all,
 * and the pools hold only handles.
 */
#include "framework/pools/Factory.h"

#include "framework/SceneObject.h"

namespace core {

// Defined here because destroying made_ needs the complete SceneObject, which the header only
// declares.
Factory::Factory() = default;
Factory::~Factory() = default;

SceneObject* Factory::Alloc(std::string_view key, std::unique_ptr<SceneObject> (*make)()) {
  FactoryObjectContainer& stack = EntryOf(_dic, key);
  SceneObject* object = nullptr;
  for (; !object && !stack.empty(); stack.pop_back()) object = stack.back();
  if (!object) {
    object = made_.emplace_back(make()).get();
    object->Key = key;
  }
  // The last use may have started something after it gave the object back.
  object->EndUse();
  object->IsAlloc = true;
  object->Init();
  return object;
}

void Factory::Restore(SceneObject* object) {
  if (!object || !object->IsAlloc) return;
  object->Restore();
  // The object's own Restore may give it back again; the exchange lets just one of the nested
  // calls put it in the pool.
  if (!std::exchange(object->IsAlloc, false)) return;
  object->EndUse();
  EntryOf(_dic, object->Key).emplace_back(object);
}

void Factory::Clear() {
  // The map is swapped out first, so objects that come back during the walk can't change what is
  // being iterated.
  for (const auto& [key, stack] : std::exchange(_dic, {}))
    for (SceneObject* object : stack)
      if (object) object->Restore();
  _dic.clear();
}

}  // namespace core
