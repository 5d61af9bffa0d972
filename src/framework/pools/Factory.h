#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Handle.h"
#include "framework/ShortName.h"
#include "framework/pools/TextMap.h"

namespace core {

class SceneObject;

// A scene's pool of controllers and doings, by type. The one returned last is handed out first.
// What it made stays in memory for as long as the scene does, handed out or not.
class Factory {
 public:
  Factory();
  ~Factory();

  template <class T>
  T* Alloc() {
    // Null when another type has taken T's short name.
    return engine::As<T>(Alloc(ShortName<T>(), []() -> std::unique_ptr<SceneObject> { return std::make_unique<T>(); }));
  }
  void Restore(SceneObject* object);
  // Forgets what is in the pools. What is handed out stays with its users.
  void Clear();

  // Calls `visit(key, object)` for each object waiting in the pools, for checks.
  template <class Visit>
  void ForEachPooled(Visit visit) const {
    for (const auto& [key, stack] : _dic)
      for (SceneObject* object : stack)
        if (object) visit(key, *object);
  }
  // Everything that this pool has made, for checks.
  const std::vector<std::unique_ptr<SceneObject>>& Made() const { return made_; }

 private:
  using FactoryObjectContainer = std::vector<engine::Handle<SceneObject>>;
  SceneObject* Alloc(std::string_view key, std::unique_ptr<SceneObject> (*make)());

  TextMap<FactoryObjectContainer> _dic;
  std::vector<std::unique_ptr<SceneObject>> made_;
};

}  // namespace core
