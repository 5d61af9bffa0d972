/*
 * Opens the ready page and returns at once; the visit goes on when that page calls onStart, which
 * leads to StartDungeon.
 */
#include "game/flow/PageReadyDundeon.h"

#include "framework/ui/UIRoot.h"
#include "ui/hud/UIPageReadyDungeon.h"

namespace page {

engine::Task PageReadyDundeon::Enter() {
  const engine::Handle<ui::UIPageReadyDungeon> page = UIRoot()->OpenPage<ui::UIPageReadyDungeon>();
  page->onStart = {this, [this] { dungeon_.StartDungeon(); }};
  return {};
}

}  // namespace page
