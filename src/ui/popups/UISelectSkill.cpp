/*
 * Reports the chosen skill and then plays its learning animation on a copy of the card. A tap on
 * the button or on the card leads to the same handler. When the copy reaches the hero it is
 * destroyed, and the sound and effect follow; at one particular total skill level, a message box
 * and a guide come after them.
 */
#include "ui/popups/UISelectSkill.h"

#include "engine/base/Fields.h"
#include "engine/tasks/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/Push.h"
#include "tables/RowEx.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UISkill.h"
#include "world/characters/AEffect.h"
#include "world/hero/APlayer.h"
#include "world/skills/DSkillLearning.h"

namespace ui {

const engine::Registered<UISelectSkill> registered{"UISelectSkill"};

void UISelectSkill::Describe(engine::Fields& f) {
  f("UISkill", UISkill);
  f("SelectButton", SelectButton);
}

void UISelectSkill::OnCreate() {
  if (SelectButton) UIObjectEx::AddListener(SelectButton, [this] { OnClick(); });
  UISkill->OnSelectSkill = {this, [this](int, int) { OnClick(); }};
}

void UISelectSkill::OnClick() {
  // The owner's callback may close the offer, as the skill popup's does, so what flies afterwards
  // is a copy under the top root and not the card itself.
  OnSelectSkill(UISkill->SkillId, UISkill->Level);
  LearnAnimation();
}

void UISelectSkill::LearnAnimation() {
  const actor::APlayer* hero = actor::APlayer::Current();
  if (!hero) return;
  const engine::Node* card = UISkill->GetNode();
  engine::Node* top = UIRoot()->TopUIRoot->GetNode();
  engine::Node* copy = card->Clone(top);
  copy->SetPosition(card->Position());
  // The copy has a new parent, so the card's world stretch is written into its local scale to keep
  // its size on screen.
  copy->SetLocalScale({card->World().Stretch(), 1});
  copy->Get<ui::UISkill>()->UIItem()->SetLevel(UISkill->Level);
  copy->Add<engine::CanvasGroup>()->Touchable = false;  // the thumb is the joystick's again

  const engine::Vec3 aloft = top->Position() + engine::Vec3(0, engine::kCanvasHeight / 4, 0);
  // The copy rises for 0.5 seconds, rests for 0.5 and dives for 0.25 while shrinking, 1.25 seconds
  // in all. Its target is the hero's screen position at the moment the sequence is built.
  engine::Sequence(this)
      .Unscaled()
      .Append(engine::tween::Move(copy, aloft, 0.5f).With(engine::Ease::InCubic))
      .AppendInterval(0.5f)
      .Append(engine::tween::Move(copy, hero->GetScreenPosition(), 0.25f).With(engine::Ease::InCubic))
      .Join(engine::tween::Scale(copy, {0.1f, 0.1f, 0}, 0.25f).With(engine::Ease::InCubic))
      .OnComplete([this, flown = engine::Handle<engine::Node>(copy), id = UISkill->SkillId, level = UISkill->Level] {
        // The id and level were copied when the flight began, so filling the card with another
        // skill meanwhile does not change what is shown.
        flown->Destroy();
        ShowLearned(id, level);
      });
}

void UISelectSkill::ShowLearned(int skillId, int level) {
  // The flight takes time, so the user is checked when it ends; the hero is looked up again for
  // the same reason.
  if (!FrameworkEx::HasUser()) return;
  FrameworkEx::PlayAFX("Succeed");
  if (const actor::APlayer* hero = actor::APlayer::Current())
    actor::AEffect::Show(table::RowEx::GetRowSkill(FrameworkEx::Rows(), skillId, level).LearnEffect,
                         hero->GetPosition());
  // An exact match, not a minimum: totals past this level do not bring the explanation up.
  if (FrameworkEx::Inventory()->SkillTotalLevel() == doing::DSkillLearning::kFirstCutLevel) ExplainLearningTime();
}

void UISelectSkill::ExplainLearningTime() {
  FrameworkEx::GameFramework()->Push->SetIsOnSkill(true);
  // Both answers share this callback, so cancelling also leads to the permission request and the
  // guide.
  const engine::Callback<> goOn{this, [] {
                                  Push& push = *FrameworkEx::GameFramework()->Push;
                                  if (!push.IsAuthorized()) push.RequestPermission();
                                  UIGuide::StartGuide(Guide::TimeReduce, false);
                                }};
  if (auto* box = UIRoot()->OpenPopup<UIPopupMessageBox>()) box->SetMessage("TutorialSkillLearn", goOn, goOn);
}

}  // namespace ui
