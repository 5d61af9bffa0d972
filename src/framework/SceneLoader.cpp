#include "framework/SceneLoader.h"

#include "engine/scene/Scene.h"
#include "framework/BaseFramework.h"

namespace core {

engine::Task SceneLoader::Load(std::shared_ptr<BaseScene> scene) {
  // The old scene owns pooled objects that its nodes still reach, so it lasts until they are gone.
  const std::shared_ptr<BaseScene> old = std::exchange(now, nullptr);
  if (old) old->Leave();
  co_await engine::NextFrame();

  if (const std::string path = scene->GetScenePath(); !path.empty()) {
    if (!engine::Scene::Load(path)) co_return;
    // Whoever held a pause has just been destroyed, and can't release it any more.
    if (BaseFramework* framework = BaseFramework::Instance) framework->DropPauses();
  }

  scene->Enter();
  co_await engine::NextFrame();
  now = scene;
}

}  // namespace core
