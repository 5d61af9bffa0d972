/*
 * Follows the learning timer to its end and offers cuts in return for ads. DSkillLearning updates
 * the bar and button at each step; a watched ad pays a cut and starts DSkillLearningReduceWait,
 * which hides the button for a while. When the time is up, DSkillLearningPreComplete plays the
 * bar's animation and DSkillLearnCompleted closes the record and offers the next skill.
 */
#include "world/skills/DSkillLearning.h"

#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/CAds.h"
#include "tables/RowEx.h"
#include "ui/widgets/UIContentProgress.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UITimeReduce.h"
#include "world/items/ItemDrops.h"

namespace doing {

namespace {
constexpr int kPickupsOfACut = 32;
}

void DSkillLearningReduceWait::OnInit() {
  Wait = kSeconds;
  if (auto* button = DSkillLearn::GetReduceButton()) button->Close();
}

void DSkillLearningReduceWait::OnDoing(float deltatime) {
  if ((Wait -= deltatime) > 0) return;
  // The button is looked up anew, as the page may have changed during the wait.
  if (auto* button = DSkillLearn::GetReduceButton()) button->Open();
  Finish();
}

void DSkillLearning::OnInit() {
  DWait = nullptr;
  ReduceType = Cut::Share;
  Learning = GetLearningSkillContent();
  UIContentProgress = GetProgressBar();
  UITimeReduce = GetReduceButton();
  // Without a button the timer still runs and the bar is still updated.
  if (!UITimeReduce) return;
  UITimeReduce->SetDefaultStyle(CutsLeft(), MaxReduceCount);
  UITimeReduce->OnClick = {this, [this] { AskForCut(); }};
  if (FrameworkEx::Inventory()->SkillTotalLevel() >= kFirstCutLevel)
    UITimeReduce->Open();
  else
    UITimeReduce->Close();
}

void DSkillLearning::OnDoing(float) {
  if (UIContentProgress) UIContentProgress->SetProgress(Learning.RemainSec(), Learning.Rate());
  // Tested before the cuts, so a timer that has run out completes even when none are left.
  if (Learning.End() < FrameworkEx::SyncTime()) {
    WithdrawButton();
    FinishAndDoing<DSkillLearningPreComplete>();
  } else if (CutsLeft() <= 0) {
    WithdrawButton();
  } else if (UITimeReduce) {
    UpdateReduceType();
  }
}

// The kind of cut moves one way, from Share to Minutes to AllThatRemains. If MinReduce were 300, a
// share of 250 with 1000 s left would give Minutes, and 299 s left would give AllThatRemains. Both
// tests can pass in one step, so a short timer goes straight to the last kind.
void DSkillLearning::UpdateReduceType() {
  if (ReduceType == Cut::Share && Share() < static_cast<float>(MinReduce)) {
    UITimeReduce->SetMiniteStyle(CutsLeft(), MaxReduceCount);
    ReduceType = Cut::Minutes;
  }
  if (ReduceType != Cut::AllThatRemains && Learning.RemainSec() < MinReduce) {
    UITimeReduce->SetImmediatelyStyle();
    ReduceType = Cut::AllThatRemains;
  }
}

// The wait goes too, or its end would bring the button back.
void DSkillLearning::WithdrawButton() {
  if (UITimeReduce) UITimeReduce->GetNode()->SetActive(false);
  if (DWait) DWait->Finish();
}

void DSkillLearning::AskForCut() {
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  // The button only leaves at the wait's first step, which a pause puts off.
  if (!dungeon || DWait) return;
  ui::UIGuide::EndGuide(ui::Guide::TimeReduce);
  // True at exactly the level where the button first opens, and so for the first cut on offer.
  const bool isTutorial = FrameworkEx::Inventory()->SkillTotalLevel() == kFirstCutLevel;
  dungeon->CAds->ShowRewardAd("learn_skill",
                              {this,
                               [this](bool succeed) {
                                 if (succeed) PayCut();
                               }},
                              isTutorial);
}

// The seconds come off the timer as the hero collects them.
void DSkillLearning::PayCut() {
  // Uses the kind last shown on the button, so the cut matches what the player was offered.
  const int seconds = ReduceType == Cut::AllThatRemains ? Learning.RemainSec()
                      : ReduceType == Cut::Minutes      ? MinReduce
                                                        : core::Math::ToInt(Share());
  const auto hourglass = table::RowEx::GetRowItem(Rows(), ItemCatetory::Currency, Inventory::kLearningTime, 1);
  table::RowEx::SpiltDropItem(hourglass, seconds, kPickupsOfACut, Controller->Position(), true);
  FrameworkEx::Contents()->Reduce(Learning.Category(), Learning.Id(), Learning.Level());
  // Read after Reduce, so that the button's count takes in this cut.
  UITimeReduce->SetAmount(CutsLeft(), MaxReduceCount);
  // While this is set AskForCut turns clicks away, and WithdrawButton can end the wait early.
  DWait = Doing<DSkillLearningReduceWait>();
}

void DSkillLearningPreComplete::OnInit() {
  const engine::Callback<> goOn{this, [this] {
                                  // Looked up again, since the bar may be gone by the time the
                                  // animation ends.
                                  if (GetProgressBar()) GetProgressBar()->Close();
                                  FinishAndDoing<DSkillLearnCompleted>();
                                }};
  if (GetProgressBar())
    GetProgressBar()->CompletedAnimation(goOn);
  else
    goOn();
}

void DSkillLearnCompleted::OnInit() {
  // The record is closed before the next offer, whose choice starts a new one.
  GetLearningSkillContent().SetComplete();
  OfferNext();
}

}  // namespace doing
