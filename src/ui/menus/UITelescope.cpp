/*
 * Starts the stage's telescope view from a tap or for a caller of View, and tells that caller when
 * it is over.
 */
#include "ui/menus/UITelescope.h"

#include "game/flow/SceneDungeon.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UIObjectEx.h"
#include "world/stage/CStage.h"

namespace ui {

const engine::Registered<UITelescope> registeredTelescope{"UITelescope"};

void UITelescope::OnCreate() {
  UIObjectEx::AddListener(GetButton(), [this] {
    CloseTopPopup();
    UIGuide::EndGuide(Guide::Telescope);
    View(nullptr);
  });
}

void UITelescope::View(const engine::Callback<>& completed) {
  auto* dungeon = core::Shortcuts::NowScene<scene::SceneDungeon>();
  // A caller that waits for the end must hear of it even when there is no stage to view.
  if (!dungeon || !dungeon->CStage) return completed();
  // Stays off until the stage reports back, so a tap can't start a second view.
  GetButton()->SetEnabled(false);
  dungeon->CStage->Telescope({this, [this, completed] {
                                GetButton()->SetEnabled(true);
                                completed();
                              }});
}

}  // namespace ui
