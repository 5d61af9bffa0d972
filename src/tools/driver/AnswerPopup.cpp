/*
 * Finds the popup on top and answers it by its type, with a tap on a card or button, or with the
 * back key for a type it has no rule for. AnswerPopup gives one answer per call and doesn't wait
 * for the popup to close.
 */
#include "tools/driver/AnswerPopup.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "tools/driver/Driver.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UISelectReward.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UISkill.h"

namespace driver {
namespace {

// No expert's pick: the first card, unless that only raises a stat and the next one does more.
const engine::Node* ChosenCard(const ui::UIPopupSelectSkill& offer) {
  std::vector<const ui::UISkill*> cards;
  for (const ui::UISelectSkill* choice : offer.UISelectSkills())
    if (choice->IsOpened()) cards.push_back(choice->GetSkill());
  // Without a card Driver::Tap does nothing and runs no frame, so a caller that repeats this must
  // step frames itself.
  if (cards.empty()) return nullptr;
  const auto isPassive = [](const ui::UISkill* card) {
    return table::RowEx::GetRowSkill(FrameworkEx::Rows(), card->SkillId, card->Level).IsPassive();
  };
  // A passive card followed by one that isn't gives index 1; two passives or a lone card give 0.
  // The size is tested first, as a lone card has no cards[1].
  return cards[cards.size() > 1 && isPassive(cards[0]) && !isPassive(cards[1]) ? 1 : 0]->GetNode();
}

}  // namespace

core::UIPopup* TopPopup() { return FrameworkEx::UIRoot() ? FrameworkEx::UIRoot()->GetTopPopup() : nullptr; }

void AnswerPopup(Driver& driver) {
  core::UIPopup* popup = TopPopup();
  if (const auto* offer = engine::As<ui::UIPopupSelectSkill>(popup)) {
    driver.Tap(ChosenCard(*offer));
  } else if (const auto* rewards = engine::As<ui::UIPopupSelectReward>(popup)) {
    driver.Tap(rewards->GetUISelectRewards().at(0)->GetNode());
  } else if (const auto* box = engine::As<ui::UIPopupMessageBox>(popup)) {
    driver.Tap(box->button_cancel->GetNode());
  } else if (popup) {
    driver.PressBack();
  }
}

}  // namespace driver
