/*
 * Closes the gauge widget it holds on every push, then for a press takes one from the HUD and
 * empties it before it opens.
 */
#include "world/stage/triggers/AGaugeTrigger.h"

#include "framework/ui/UIRoot.h"
#include "ui/hud/UIPressGauage.h"

namespace actor {

void AGaugeTrigger::OnPush(bool push) {
  ATrigger::OnPush(push);
  if (UI) UI->Close();
  UI = push && UIRoot() ? UIRoot()->GetHUD<ui::UIPressGauage>() : nullptr;
  if (!UI) return;
  UI->SetGauage(0);
  UI->Open();
  Pin(*UI);
}

void AGaugeTrigger::OnSetGauage(float gauage) {
  ATrigger::OnSetGauage(gauage);
  if (UI) UI->SetGauage(Gauage);
}

}  // namespace actor
