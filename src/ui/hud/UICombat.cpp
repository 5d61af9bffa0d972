/*
 * Shows progress as rows of pips. The tab passes the maximum and the progress on to each row, and
 * a row turns their ratio into a number of active children.
 */
#include "ui/hud/UICombat.h"

#include "engine/base/Fields.h"
#include "framework/Math.h"

namespace ui {

const engine::Registered<UIFood> registeredFood{"UIFood"};
const engine::Registered<UICombat> registeredCombat{"UICombat"};

void UIFood::Describe(engine::Fields& f) { f("Max", Max); }

void UIFood::OnCreate() {
  // Collects the pips in child order, which is the order they fill in, and starts with none
  // showing.
  for (const auto& child : GetNode()->Children()) Childs.emplace_back(child.get())->SetActive(false);
}

UIFood* UIFood::SetMax(int max) {
  // Redraws nothing; the new maximum counts from the next SetProgress.
  Max = max;
  return this;
}

UIFood* UIFood::SetProgress(int progress) {
  // With four pips and a Max of 6, a progress of 3 gives 0.5 * 4, so the first two show.
  const int count = core::Math::ToInt(core::Math::Ratio(progress, Max) * static_cast<float>(Childs.size()));
  for (int i = 0; i < std::ssize(Childs); ++i) Childs[i]->SetActive(i < count);
  return this;
}

void UICombat::Describe(engine::Fields& f) {
  UIToggleMenu::Describe(f);
  f("UIFoods", UIFoods);
}

void UICombat::OnAwake() {
  if (UIFoods.empty()) UIFoods = GetNode()->GetAllInChildren<UIFood>(engine::Inactive::Include);
  Current = this;
}

UICombat* UICombat::SetMax(int max) {
  for (const auto& food : UIFoods) food->SetMax(max);
  return this;
}

UICombat* UICombat::SetProgress(int progress) {
  for (const auto& food : UIFoods) food->SetProgress(progress);
  return this;
}

}  // namespace ui
