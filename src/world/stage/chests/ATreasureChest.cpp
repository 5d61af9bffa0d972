/*
 * Handles the look and the button of a chest, while the DTreasureChest states decide when each
 * step happens. The animator is optional: without it the chest still keeps its timing and calls
 * back.
 */
#include "world/stage/chests/ATreasureChest.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "world/characters/APoint.h"

namespace actor {
namespace {

const engine::Registered<ATreasureChest> registered{"ATreasureChest"};

constexpr float kOpeningSeconds = 0.5f;

}  // namespace

void RewardData::Describe(engine::Fields& f) {
  f("ItemCategory", ItemCategory);
  f("ItemId", ItemId);
  f("ItemLevel", ItemLevel);
  f("ItemAmount", ItemAmount);
}

void ATreasureChest::Describe(engine::Fields& f) {
  AGaugeTrigger::Describe(f);
  f("WaitSec", WaitSec);
  f("SoonSec", SoonSec);
  f("AdRewardData", AdRewardData);
  f("Animator", Animator);
  f("ItemDropPoint", ItemDropPoint);
}

void ATreasureChest::OnAwake() {
  AGaugeTrigger::OnAwake();
  // Runs after the base class has awakened, so the chest starts with no completion and no button.
  CloseChest();
}

engine::Vec3 ATreasureChest::GetItemDropPosition() const {
  // Without a drop point the reward comes out at the chest itself.
  return ItemDropPoint ? ItemDropPoint->GetPosition() : GetPosition();
}

void ATreasureChest::SoonOpenChest() {
  if (Animator) Animator->SetTrigger("Soon");
}

void ATreasureChest::CanOpenChest() {
  SoonOpenChest();
  SetActiveButton(true);
}

engine::Task ATreasureChest::OpenChest(engine::Callback<> completed) {
  // Clears the completion and hides the button before the wait, so the chest can't be used again
  // while it opens.
  CloseChest();
  if (Animator) {
    // An animator trigger stays set until a transition uses it, so a leftover "Soon" could play
    // after the opening.
    Animator->ResetTrigger("Soon");
    Animator->SetTrigger("Open");
  }
  co_await engine::Seconds(kOpeningSeconds);
  // Checked again because the animator may have gone during the half second.
  if (Animator) Animator->SetTrigger("Close");
  completed();
}

void ATreasureChest::CloseChest() {
  SetComplete(false);
  SetActiveButton(false);
}

}  // namespace actor
