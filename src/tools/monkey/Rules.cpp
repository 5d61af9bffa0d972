/*
 * Each check reads live game state from the engine's globals and answers with text for the first
 * fault it meets, or with nothing when the rule holds or the framework, scene or user it needs is
 * not there yet. BrokenRule runs the checks in a fixed order and stops at the first text, so a
 * later fault goes untold while an earlier one stands. No check keeps anything between calls, so
 * none depends on another having run.
 */
#include "tools/monkey/Rules.h"

#include <fmt/core.h>

#include <cmath>
#include <unordered_set>

#include "engine/scene/Scene.h"
#include "framework/GameRoot.h"
#include "framework/SceneObject.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/RewardAd.h"
#include "ui/popups/UIPopupEx.h"
#include "world/camera/ACamera.h"

namespace monkey {
namespace {

bool IsFinite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Tests a node before its children, so the path reported is the highest bad node on its branch and
// not a child placed relative to it. Inactive children are skipped with all that hangs below them;
// the node passed in is not tested for that, so the caller filters it. The message prints only the
// world x and y: if both look finite, the fault is in z or in the local position.
std::optional<std::string> FirstNonFinite(const engine::Node& node) {
  if (!IsFinite(node.LocalPosition()) || !IsFinite(node.Position()))
    return fmt::format("{} is at ({}, {})", node.Path(), node.Position().x, node.Position().y);
  for (const auto& child : node.Children())
    if (child->IsActive())
      if (auto found = FirstNonFinite(*child)) return found;
  return std::nullopt;
}

// The first component that is a factory object decides. A clone without one counts as not handed
// out, so it can only be reported for being pooled twice.
bool IsHandedOut(const engine::Node& clone) {
  for (const auto& component : clone.Components())
    if (const auto* object = engine::As<core::IFactoryObject>(component.get())) return object->IsAlloc;
  return false;
}

}  // namespace

std::optional<std::string> PauseMismatch() {
  const core::BaseFramework* framework = core::BaseFramework::Instance;
  // A scene switch forgets the holds of the scene that goes.
  if (!framework || !framework->NowScene || framework->sceneLoader.now != framework->NowScene) return std::nullopt;
  int popups = 0;
  // Entries of the stack that are not UIPopupEx hold no pause in this count: two game popups and
  // one other entry give 2.
  if (const core::UIRoot* root = framework->UIRoot())
    for (const auto& popup : root->PopupStack) popups += engine::As<ui::UIPopupEx>(popup.Get()) ? 1 : 0;
  const actor::ACamera* camera = actor::ACamera::Current();
  const int focuses = camera ? static_cast<int>(camera->FocusCount()) : 0;
  const auto* root = FrameworkEx::GameFramework();
  const int videos = root && root->RewardAd && root->RewardAd->IsShowing() ? 1 : 0;
  // The match is exact. Two game popups, one camera focus and no video need a count of 3, so 2 (a
  // hold lost) and 4 (a hold left over) are both faults.
  if (framework->PauseCount == popups + focuses + videos) return std::nullopt;
  std::string shown;
  // These names come from the active nodes of the scene and not from the stack counted above, so a
  // popup that is in one but not in the other can be spotted from the message.
  engine::Scene::Root().ForEachInChildren<ui::UIPopupEx>(
      engine::Inactive::Skip, [&](const ui::UIPopupEx& popup) { shown += " " + popup.GetNode()->Name; });
  return fmt::format("the pause is held {} times, by {} game popups, {} camera focuses and {} videos; shown:{}",
                     framework->PauseCount, popups, focuses, videos, shown.empty() ? " none" : shown);
}

std::optional<std::string> NegativeAmount() {
  const GameFramework* root = FrameworkEx::GameFramework();
  if (!root || !root->User) return std::nullopt;
  const User& user = *root->User;
  // Zero is a legal amount here and in the loops below; only values under it are faults.
  for (const auto& item : user.Items)
    if (item->Amount < 0)
      return fmt::format("item {}/{}/{} has {}", static_cast<int>(item->Category), item->Id, item->Level, item->Amount);
  for (const auto& progress : user.Progress)
    if (progress->Value < 0) return fmt::format("counter {} is at {}", progress->Id, progress->Value);
  for (const auto& content : user.Contents)
    if (content->Additive < 0 || content->ReduceCount < 0)
      return fmt::format("timer {}/{} has {} s taken off in {} cuts", static_cast<int>(content->Category), content->Id,
                         content->Additive, content->ReduceCount);
  for (const auto& trigger : user.Stage->Triggers)
    if (trigger->Progress < 0) return fmt::format("trigger {} is at {}", trigger->Id, trigger->Progress);
  return std::nullopt;
}

std::optional<std::string> NonFinitePosition() {
  for (const auto& node : engine::Scene::Root().Children())
    if (node->IsActive())
      if (auto found = FirstNonFinite(*node)) return found;
  return std::nullopt;
}

std::optional<std::string> PooledTwice() {
  const auto* scene = core::Shortcuts::NowScene<core::BaseScene>();
  if (!scene) return std::nullopt;
  std::optional<std::string> fault;
  // One set serves the pools of both factories, so an object that sits in two different pools is
  // found as well as one listed twice in the same pool. The pool named is the one where it turned
  // up again.
  std::unordered_set<const void*> seen;
  const auto note = [&](std::string_view pool, const void* object, bool handedOut) {
    // The walk goes on after a fault, so this keeps the first one from being overwritten by later
    // objects.
    if (fault) return;
    if (!seen.insert(object).second) fault = fmt::format("the pool of {} holds an object twice", pool);
    // For an object that is both a duplicate and handed out, this text replaces the one above.
    if (handedOut) fault = fmt::format("the pool of {} holds an object that is handed out", pool);
  };
  scene->Factory.ForEachPooled(
      [&](std::string_view key, const core::SceneObject& object) { note(key, &object, object.IsAlloc); });
  if (const core::GameRoot* world = scene->GameRoot.Get())
    world->AssetFactory.ForEachPooled(
        [&](std::string_view path, const engine::Node& clone) { note(path, &clone, IsHandedOut(clone)); });
  return fault;
}

std::optional<std::string> BrokenRule() {
  for (auto* check : {PauseMismatch, NegativeAmount, NonFinitePosition, PooledTwice})
    if (auto broken = check()) return broken;
  return std::nullopt;
}

}  // namespace monkey
