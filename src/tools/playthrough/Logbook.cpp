/*
 * Watch, called once a frame, opens a visit when play begins, feeds it from the hero and the
 * triggers, and closes it when the clear page shows. A closed visit is kept until play begins
 * again, so Figures can still describe it while nothing more is added. A visit's sums start afresh
 * with it, but the last health, fever and progress readings carry over, since changes are found by
 * comparing with them.
 */
#include "tools/playthrough/Logbook.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/Time.h"
#include "game/FrameworkEx.h"
#include "game/flow/PageClearDundeon.h"
#include "game/flow/SceneDungeon.h"
#include "game/records/Inventory.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/driver/Driver.h"
#include "tools/playthrough/Sight.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"
#include "world/stage/triggers/ATrigger.h"

namespace playthrough {

using driver::Driver;
using engine::Time;

void Logbook::Watch() {
  const scene::SceneDungeon* dungeon = Driver::Dungeon();
  if (!dungeon) return;
  // A visit that is not cleared is never replaced, so when play resumes after a death the same
  // figures go on.
  if (Driver::IsPlaying() && (!visit_ || visit_->Cleared)) {
    visit_ = Visit{.StageId = dungeon->RowStage.Id, .Began = Time::Real()};
    progressAt_ = Time::Real();
    if (!controlAt_) controlAt_ = Time::Real();
  }
  if (!visit_ || visit_->Cleared) return;

  WatchHero();
  WatchProgress();
  if (engine::As<ui::UIPopupSelectSkill>(driver::TopPopup())) NoteFirst(offered_, "skill offer");
  if (engine::As<page::PageClearDundeon>(dungeon->SMPrecessor.Current)) {
    // Set at once, so the check above returns on the next frame and the stage is counted and
    // printed a single time.
    visit_->Cleared = true;
    ++cleared_;
    fmt::print("stage {} cleared: {}\n", visit_->StageId, Figures());
    std::fflush(stdout);
  }
}

void Logbook::WatchHero() {
  if (!Hero().healthable) return;
  const float before = std::exchange(health_, HeroHealth());
  // Only drops are added and healing does not offset them: 1.0, 0.7, 0.9, 0.6 loses 0.6 bars.
  if (health_ < before) visit_->HealthLost += before - health_;
  // The earlier value must be above zero, or a hero lying dead would add a death at every frame.
  if (health_ == 0 && before > 0) ++visit_->Deaths;

  const bool wasFever = std::exchange(fever_, IsInFever());
  if (fever_) visit_->InFever += Time::Delta();
  if (fever_ && !wasFever) {
    ++visit_->Fevers;
    NoteFirst(fevered_, "fever");
  }

  const auto foes = MonstersWithin(AttackRange());
  // With time standing still the frame adds no fighting and does not mark the first fight either.
  if (foes.empty() || Time::Delta() == 0) return;
  visit_->Fighting += Time::Delta();
  if (std::ranges::any_of(foes, [](const auto* foe) { return foe->RowMonster.Boss; })) visit_->AtBoss += Time::Delta();
  NoteFirst(fought_, "fight");
}

void Logbook::WatchProgress() {
  int progress = 0;
  // A looping trigger is left out, because its repeated movement could hide that the stage itself
  // is stuck.
  for (const actor::ATrigger* trigger : Driver::Dungeon()->CStage->AStage->GetTriggers())
    if (!trigger->IsLoop()) progress += trigger->SavedProgress();
  // Any change of the sum restarts the wait, a fall as well as a rise.
  if (std::exchange(progress_, progress) != progress) progressAt_ = Time::Real();
}

void Logbook::NoteFirst(bool& noted, const char* what) {
  // Reads controlAt_ unchecked. Watch sets it together with the first visit, and the callers run
  // only while there is a visit, so a new caller has to keep to that order.
  if (!std::exchange(noted, true)) fmt::print("first {} after {:.1f} s\n", what, Time::Real() - *controlAt_);
}

float Logbook::SecondsWithoutProgress() const { return Time::Real() - progressAt_; }

std::string Logbook::Figures() const {
  if (!visit_) return "no stage has begun";
  std::string figures = fmt::format(
      "{:.0f} s, {} deaths, hero level {}, {} skill levels; fought {:.0f} s, {} fevers ({:.0f} s), lost {:.1f} health "
      "bars",
      Time::Real() - visit_->Began, visit_->Deaths, HeroLevel(), FrameworkEx::Inventory()->SkillTotalLevel(),
      visit_->Fighting, visit_->Fevers, visit_->InFever, visit_->HealthLost);
  if (visit_->AtBoss > 0) figures += fmt::format(", boss {:.0f} s", visit_->AtBoss);
  return figures;
}

}  // namespace playthrough
