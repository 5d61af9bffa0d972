#pragma once

#include "framework/SceneObject.h"
#include "game/flow/SceneDungeon.h"

namespace page {

// A page of a stage visit. The scene owns it.
class DungeonPage : public core::SceneObject {
 public:
  explicit DungeonPage(scene::SceneDungeon& dungeon) : dungeon_(dungeon) {}

 protected:
  scene::SceneDungeon& dungeon_;
};

}  // namespace page
