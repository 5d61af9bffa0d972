#pragma once

#include <memory>
#include <vector>

#include "framework/SceneObject.h"
#include "game/flow/SceneTitle.h"
#include "tables/TableLoadable.h"

namespace page {

// Loads the tables, logs in and goes on to the title's next scene. When it can't, it says why on the title.
class PageLoading : public core::SceneObject {
 public:
  explicit PageLoading(scene::SceneTitle& title) : scene(title) {}

  engine::Task Enter() override;
  engine::Task Leave() override;

 private:
  bool Login();

  scene::SceneTitle& scene;
  std::vector<std::unique_ptr<ILoadable>> loadables;
  bool waitAni = false;
};

}  // namespace page
