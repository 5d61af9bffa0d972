/*
 * Collects a scene's UI elements at creation, closes the pages, popups, HUD and pooled elements,
 * and maintains the popup stack.
 */
#include "framework/ui/UIRoot.h"

#include <algorithm>

#include "engine/tasks/Tween.h"

namespace core {
namespace {

const engine::Registered<UIRoot> registered{"UIRoot"};

}  // namespace

void UIRoot::PopPopup(UIPopup* popup) {
  // Searched from the top: with A, B, A on the stack, popping A leaves A, B.
  const auto entry = std::find_if(PopupStack.rbegin(), PopupStack.rend(), [popup](auto& e) { return e == popup; });
  // The base of a reverse iterator lies one past its element, so stepping on once first gives the
  // element itself.
  if (entry != PopupStack.rend()) PopupStack.erase(std::next(entry).base());
}

bool UIRoot::IsPopupOpened() const {
  // Asks the nodes, not the stack, so an entry whose popup is inactive doesn't count.
  return std::ranges::any_of(popups, [](const auto& popup) { return popup && popup->IsOpened(); });
}

void UIRoot::OnCreate() {
  // Elements may be authored inactive, and a search without this could miss them.
  constexpr auto kAll = engine::Inactive::Include;
  const engine::Node& node = *GetNode();
  engine::Tweens::KillAll();
  UserInput = node.GetInChildren<IUserInput>(kAll);

  pages = node.GetAllInChildren<UIPage>(kAll);
  for (const auto& page : pages) page->OnClose();
  popups = node.GetAllInChildren<UIPopup>(kAll);
  // Switched off directly, because nothing has been pushed yet and OnClose would go to the stack.
  for (const auto& popup : popups) popup->GetNode()->SetActive(false);

  HUDRoot = node.GetInChildren<core::HUDRoot>(kAll);
  if (HUDRoot) {
    // Without a HUDRoot the list stays empty, and GetHUD gives null.
    huds = node.GetAllInChildren<UIHUD>(kAll);
    HUDRoot->OnClose();
  }

  games = node.GetAllInChildren<UIGame>(kAll);
  for (const auto& game : games) game->OnClose();
  TopUIRoot = node.GetInChildren<core::TopUIRoot>(kAll);
}

}  // namespace core
