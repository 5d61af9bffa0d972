#include "tools/check/NeedRules.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/GameRoot.h"
#include "framework/SpriteTintGroup.h"
#include "ui/helpers/RTToSprite.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace check {
namespace {

// As the component itself looks, when it is created or when it acts: among the active children only.
template <class T>
bool Below(const engine::Component& component) {
  return component.GetNode()->GetInChildren<T>() != nullptr;
}

std::optional<std::string> PictureProblem(const ui::RTToSprite& picture) {
  if (!picture.TargetRenderer) return "a picture needs a TargetRenderer to be shown in";
  if (!picture.RenderCamera || picture.RenderCamera->TextureSize <= 0)
    return "a picture needs a RenderCamera with a TextureSize above 0";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> NeedProblem(const engine::Component& component) {
  // The joystick, the screen-edge bounce and the shaking all reach the world through its camera.
  if (const auto* world = dynamic_cast<const core::GameRoot*>(&component)) {
    if (world->GetNode()->GetInChildren<core::BaseCamera>(engine::Inactive::Include)) return std::nullopt;
    return "a world root needs a camera actor on its node or below it";
  }
  if (dynamic_cast<const core::SpriteTintGroup*>(&component) && !Below<engine::SpriteRenderer>(component))
    return "a tint group needs a sprite on its node or its active children";
  if (const auto* picture = dynamic_cast<const ui::RTToSprite*>(&component)) return PictureProblem(*picture);
  if (dynamic_cast<const actor::ATriggerEventSpawnerPause*>(&component) && !Below<actor::ASpawner>(component))
    return "a spawner pause needs a spawner on its node or its active children";
  // Only a spawner sends out the points below it; a template that is a spawn point alone is made to be put under one.
  const engine::Node* node = component.GetNode();
  if (dynamic_cast<const actor::ASpawnPoint*>(&component) && node->Parent() && !node->GetInParents<actor::ASpawner>())
    return "a spawn point needs a spawner on its node or above it; in a map, set its Parent to the spawner";
  return std::nullopt;
}

}  // namespace check
