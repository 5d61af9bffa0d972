/*
 * Ties a HUD icon to a point on the hero by copying that point's screen position on each frame.
 */
#include "world/hero/AGetKey.h"

#include "engine/base/Fields.h"
#include "framework/ui/UIRoot.h"
#include "ui/hud/UIHUDItem.h"

namespace actor {

const engine::Registered<AGetKey> registered{"AGetKey"};

void AGetKey::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("UINode", UINode);
}

void AGetKey::Open(const std::string& icon) {
  GetNode()->SetActive(true);
  UIHUDItem = UIRoot() ? UIRoot()->GetHUD<ui::UIHUDItem>() : nullptr;
  if (!UIHUDItem) return;
  UIHUDItem->SetIcon(icon)->Open();
  // Places the icon at once, rather than leaving it where it was until the next frame.
  OnFrame();
}

void AGetKey::Close() {
  // May run with no icon open, as when APlayer::Bind closes it.
  if (UIHUDItem) UIHUDItem->Close();
  GetNode()->SetActive(false);
}

void AGetKey::OnFrame() {
  if (UIHUDItem && UINode) UIHUDItem->GetNode()->SetPosition({UINode->GetScreenPosition(), 0});
}

}  // namespace actor
