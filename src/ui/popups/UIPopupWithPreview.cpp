/*
 * Loads a costume's model into a character view, lets a tap make it attack, and opens a speech
 * bubble once loading succeeds. UIPlayer links these steps: the load callback sets it and the tap
 * uses it. Derived popups start the chain with ShowCostume.
 */
#include "ui/popups/UIPopupWithPreview.h"

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "ui/widgets/UICharacter.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/characters/AModel.h"

namespace ui {

void UIPopupWithPreview::Describe(engine::Fields& f) {
  f("button_model", button_model);
  f("UICharacter", UICharacter);
  f("ConraturationFX", ConraturationFX);
  f("CostumeGuage", CostumeGuage);
}

void UIPopupWithPreview::OnCreate() {
  ConraturationFX->SetActive(false);
  UIObjectEx::AddListener(button_model, [this] { PreviewAttack(); });
}

void UIPopupWithPreview::OnClose() {
  UIPopupEx::OnClose();
  ConraturationFX->SetActive(false);  // or it would play again at the next opening
  CostumeGuage->SetSpeed(1);
}

void UIPopupWithPreview::Conraturation() {
  // The effect starts on activation, so a node that is still active from the last time has to be
  // switched off before it can play again.
  ConraturationFX->SetActive(false);
  ConraturationFX->SetActive(true);
}

void UIPopupWithPreview::ShowCostume(int costumeId) {
  // A view found here is kept, so later calls skip the search through the UI.
  if (!UICharacter) UICharacter = UIRoot()->GetNode()->GetInChildren<ui::UICharacter>(engine::Inactive::Include);
  if (!UICharacter) return;
  const auto costume = table::RowEx::GetRowCostume(FrameworkEx::Rows(), costumeId);
  UICharacter->LoadCharacter(costume.UIActor, {this, [this, costumeId](bool succeed, actor::AModel* model) {
                                                 // Assigned on failure too, so the previous model is
                                                 // not kept as the one to attack with.
                                                 UIPlayer = model;
                                                 if (succeed) Speak(costumeId);
                                               }});
}

void UIPopupWithPreview::PreviewAttack() {
  // A tap may come before a model has loaded, and then does nothing.
  if (UIPlayer) UIPlayer->Attack();
}

void UIPopupWithPreview::Speak(int costumeId) {
  auto* bubble = GetNode()->GetInChildren<UISpeechBubble>(engine::Inactive::Include);
  if (!bubble) return;
  bubble->Close();  // the last costume's line ends here, even if this one has nothing to say
  const auto line = table::RowEx::GetRowSpeechBubble(FrameworkEx::Rows(), table::SpeechType::Costume, costumeId);
  if (!line.IsValid()) return;
  bubble->Open();
  // The callback is bound to the bubble it closes, not to this popup.
  bubble->SetText(line.Key)->SetDuration(line.DurationSec())->Animation({bubble, [bubble] { bubble->Close(); }});
}

}  // namespace ui
