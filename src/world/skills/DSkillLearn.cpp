/*
 * Gives the steps of the learning cycle their common access to the saved timer, the bar and its
 * button. The lookups start afresh on each call and yield null, or a null content, when the UI or
 * the record isn't there.
 */
#include "world/skills/DSkillLearn.h"

#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "ui/widgets/UIContentProgress.h"
#include "world/skills/DSkillLearnSelect.h"

namespace doing {

ContentWarapper DSkillLearn::GetLearningSkillContent() {
  return FrameworkEx::Contents() ? FrameworkEx::Contents()->GetLearningSkill() : ContentWarapper::Null();
}

ui::UIContentProgress* DSkillLearn::GetProgressBar() {
  const auto* page = UIRoot() ? UIRoot()->GetPage<ui::UIPagePlayingDungeon>() : nullptr;
  return page ? page->UIContentProgress.Get() : nullptr;
}

ui::UITimeReduce* DSkillLearn::GetReduceButton() {
  return GetProgressBar() ? GetProgressBar()->GetTimeReduce() : nullptr;
}

void DSkillLearn::OfferNext() {
  Finish();
  // With nothing left to level up no step is queued, and the cycle stops here.
  if (FrameworkEx::Inventory() && !FrameworkEx::Inventory()->CanLevelupSkill().empty()) Doing<DSkillLearnSelect>();
}

void DSkillLearn::OpenProgressBar() {
  ui::UIContentProgress* bar = GetProgressBar();
  if (!bar) return;
  const ContentWarapper learning = GetLearningSkillContent();
  bar->Open();
  // Shows the saved timer's present state, so a timer must have been started before this is
  // called.
  bar->SetProgress(learning.RemainSec(), learning.Rate());
}

}  // namespace doing
