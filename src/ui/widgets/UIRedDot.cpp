/*
 * Registers each badge with the badge service on creation and takes it off on destruction. In
 * between, Check switches the badge's node when a given text matches its tag.
 */
#include "ui/widgets/UIRedDot.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Fields.h"
#include "framework/Shortcuts.h"
#include "game/GameFramework.h"

namespace ui {
namespace {

const engine::Registered<UIRedDot> registered{"UIRedDot"};

RedDot* Service() {
  auto* game = core::Shortcuts::Framework<GameFramework>();
  return game ? game->RedDot.Get() : nullptr;
}

}  // namespace

void UIRedDot::Describe(engine::Fields& f) { f("Tag", Tag); }

void UIRedDot::OnCreate() {
  if (!Service()) return;
  Service()->Regeist(this);
  Close();
}

void UIRedDot::OnDestroy() {
  if (Service()) Service()->Unregeist(this);
}

// The match ignores case and takes any part of the name: tag "levelup" with key "7" makes
// "levelup.7", which "LevelUp" finds. An empty input matches every badge.
void UIRedDot::Check(std::string_view input, bool show) {
  if (IsDestroyed()) return;
  const std::string name = Key.empty() ? Tag : Tag + "." + Key;
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  if (input.empty() || std::ranges::search(name, input, {}, lower, lower)) GetNode()->SetActive(show);
}

}  // namespace ui
