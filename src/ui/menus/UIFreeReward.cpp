/*
 * Pays the stage's free coins for a tap and asks for the button's guide until then. OnCreate
 * settles the amount, or closes the button if the stage gives nothing. Collect pays and sets
 * Rewarded, which UIMenuGrid waits for.
 */
#include "ui/menus/UIFreeReward.h"

#include "engine/base/Fields.h"
#include "ui/menus/CurrentStage.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {
namespace {

const engine::Registered<UIFreeReward> registered{"UIFreeReward"};

constexpr int kTutorialReward = 10;
constexpr int kPickups = 8;

}  // namespace

void UIFreeReward::Describe(engine::Fields& f) {
  f("text_gold", text_gold);
  f("icon", icon);
}

void UIFreeReward::OnCreate() {
  const table::RowStage stage = CurrentStageRow();
  if (!stage.IsValid()) return;
  if (stage.FreeReward == 0) return Close();
  // A stage that gives 50 pays 10 while HasGuide is false. The listener keeps this amount, so the
  // payout matches the label.
  const int amount = UIGuide::HasGuide(Guide::FreeReward) ? stage.FreeReward : kTutorialReward;
  text_gold->SetText(std::to_string(amount));
  icon->SetIcon(CurrentStageCoin().Icon);
  UIObjectEx::AddListener(GetButton(), [this, amount] { Collect(amount); });
}

void UIFreeReward::OnEnable() {
  const table::RowStage stage = CurrentStageRow();
  if (!stage.IsValid()) return;
  if (stage.FreeReward != 0)
    UIGuide::StartGuide(Guide::FreeReward, false);
  else
    GetNode()->SetActive(false);
}

// A new player has the joystick's guide up when this button appears, so its own has to ask again.
void UIFreeReward::OnFrame() {
  if (!Rewarded) UIGuide::StartGuide(Guide::FreeReward, false);
}

void UIFreeReward::Collect(int amount) {
  DropAtHero(CurrentStageCoin(), amount, kPickups);
  Close();
  // OnFrame may still run during the slide out, and would start the guide again without this.
  Rewarded = true;
  UIGuide::EndGuide(Guide::FreeReward);
}

}  // namespace ui
