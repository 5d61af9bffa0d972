/*
 * Starts the title music, registers the two title pages and awaits the loading page directly,
 * which then moves on to NextScene itself.
 */
#include "game/flow/SceneTitle.h"

#include "game/FrameworkEx.h"
#include "game/flow/PageLoading.h"
#include "game/flow/PageStartGame.h"
#include "game/services/Sound.h"

namespace scene {

engine::Task SceneTitle::OnEnter() {
  FrameworkEx::GameFramework()->Sound->PlayBGM("Title");
  auto* loading = SMPrecessor.Add<page::PageLoading>("loading", *this);
  SMPrecessor.Add<page::PageStartGame>("startgame", *this);
  co_await loading->Enter();
}

}  // namespace scene
