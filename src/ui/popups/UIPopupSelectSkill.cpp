/*
 * Wires the cards and re-roll buttons of a skill offer on creation and passes each tap to the
 * callback its opener has set. Choosing a card also closes the popup, while a re-roll leaves it
 * open for new cards. The style setters share one helper that decides which re-roll button is
 * visible.
 */
#include "ui/popups/UIPopupSelectSkill.h"

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UISkillListSimple.h"
#include "ui/widgets/Util.h"
#include "world/hero/CPlayer.h"

namespace ui {

const engine::Registered<UIPopupSelectSkill> registered{"UIPopupSelectSkill"};

void UIPopupSelectSkill::Describe(engine::Fields& f) {
  f("btn_refresh", btn_refresh);
  f("btn_refresh_ad", btn_refresh_ad);
  f("btn_refresh_gold", btn_refresh_gold);
  f("text_gold", text_gold);
  f("UISkillListSimple", UISkillListSimple);
}

void UIPopupSelectSkill::OnCreate() {
  skills = GetNode()->GetAllInChildren<UISelectSkill>();
  for (UISelectSkill* card : skills) {
    card->Close();
    card->OnSelectSkill = {this, [this](int id, int level) {
                             // The choice is reported first, so the opener's callback runs before
                             // this call to Close().
                             OnSelectSkill(id, level);
                             Close();
                           }};
  }
  // The lambdas look the callbacks up at the tap, so the opener may set or replace them after
  // creation.
  UIObjectEx::AddListener(btn_refresh, [this] { OnRefreshSkill(); });
  UIObjectEx::AddListener(btn_refresh_ad, [this] { OnRefreshAdSkill(); });
  UIObjectEx::AddListener(btn_refresh_gold, [this] { OnRefreshGoldSkill(); });
}

// A hero rebuilt under an open offer makes the offer again; one choice must still release the pause.
void UIPopupSelectSkill::OnOpen() {
  // An offer repeated while open skips the base opening but still opens the skill list again.
  if (IsClosed()) UIPopupEx::OnOpen();
  UISkillListSimple->Open();
}

void UIPopupSelectSkill::OnClose() {
  UIPopupEx::OnClose();
  UISkillListSimple->Close();
  if (controller::CPlayer::Current) controller::CPlayer::Current->MomentNoDamage();
}

UIPopupSelectSkill* UIPopupSelectSkill::SetGoldStyle(int gold, bool enough) {
  text_gold->SetText(Util::ToSimpleNumber(gold));
  text_gold->Color = enough ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
  return ShowOnly(btn_refresh_gold);
}

UIPopupSelectSkill* UIPopupSelectSkill::ShowOnly(const engine::Button* shown) {
  // With nullptr no button matches, which hides all three.
  for (const engine::Button* button : {btn_refresh, btn_refresh_ad, btn_refresh_gold})
    button->GetNode()->SetActive(button == shown);
  return this;
}

}  // namespace ui
