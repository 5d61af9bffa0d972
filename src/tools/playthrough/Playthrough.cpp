/*
 * Runs the bot's main loop over a headless game. Run() calls Act() again and again, and Act()
 * picks one deed: answer a popup, wait for play to resume, glance at the menus or walk on. These
 * deeds let time pass through the driver, whose callback is Frame(), so the game steps and all the
 * watchers look on however deep in a deed the bot is. Faults therefore surface as exceptions out
 * of Frame() and end up in Run(), which adds where the hero was.
 */
#include "tools/playthrough/Playthrough.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Time.h"
#include "game/flow/SceneDungeon.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/playthrough/Footwork.h"
#include "tools/playthrough/Sight.h"

namespace playthrough {
namespace {

using driver::Driver;
using engine::Time;

// In seconds.
constexpr float kQuickestReaction = 0.15f;
constexpr float kSlowestReaction = 0.35f;
constexpr float kReading = 1.2f;
constexpr float kBetweenGlances = 3.5f;  // longer than the badges take to catch up
constexpr float kStall = 360;

}  // namespace

// The driver's callback reaches members that are built after it, such as the logbook and the
// umpire, so nothing in this constructor may step the driver.
Playthrough::Playthrough(const Options& options)
    : stages_(options.Stages),
      lingerSeconds_(options.LingerSeconds),
      game_(options.Game),
      menus_(driver_, thumb_, options.Neglect),
      whim_(options.Game.Seed) {
  if (!options.ShotsFolder.empty()) photographer_.emplace(options.ShotsFolder);
  if (options.ReportFrameCosts) costs_.emplace();
  if (options.CensusSeconds > 0) census_.emplace(options.CensusSeconds);
}

// Clearing enough stages doesn't end the loop by itself: it goes on until the next stage is being
// played, which Linger() and the closing report need for their stage number.
void Playthrough::Run() {
  try {
    while (logbook_.StagesCleared() < stages_ || !Driver::IsPlaying()) Act();
    Linger();
  } catch (const std::runtime_error& failure) {
    // A picture shows a stall. A game that logged an error has named it, and may not have loaded what it was asked
    // for, which no picture should seem to show.
    if (photographer_ && game_.Errors() == 0) photographer_->Shoot("Failure");
    throw std::runtime_error(fmt::format("{} {}", failure.what(), Whereabouts()));
  }
  fmt::print(
      "now in stage {}, after {} frames; {}; {} frames with a line covered, {} with a line hidden; "
      "{} of {} lines folded early\n",
      Driver::Dungeon()->RowStage.Id, Time::Frame(), umpire_.Figures(), lines_.CoveredFrames(), lines_.HiddenFrames(),
      lines_.EarlyFolds(), lines_.Lines());
  if (costs_) costs_->Print();
  game_.Quit();
  // Quitting can log errors of its own, after the last check in Frame(), so the count is read once
  // more.
  if (game_.Errors() > 0) throw std::runtime_error("The game logged an error as it quit");
}

void Playthrough::Frame() {
  // The game steps first, so that the watchers all judge the same finished frame.
  costs_ ? costs_->Measure([this] { game_.Step(); }) : game_.Step();
  logbook_.Watch();
  umpire_.Watch();
  lines_.Watch();
  if (census_) census_->Watch();
  if (photographer_) photographer_->Watch();
  if (game_.Errors() > 0) throw std::runtime_error("The game logged an error");
  // Lingering clears no stages by design, so the stall limit doesn't apply to it.
  if (!planner_.Lingering && logbook_.SecondsWithoutProgress() > kStall)
    throw std::runtime_error("Progress has stalled");
}

void Playthrough::Linger() {
  if (lingerSeconds_ <= 0) return;
  const int stage = Driver::Dungeon()->RowStage.Id;
  // The time is a minimum: if it runs out under a popup or a transition, the loop goes on until
  // play resumes.
  const float until = Time::Real() + lingerSeconds_;
  planner_.Lingering = true;
  while (Time::Real() < until || !Driver::IsPlaying()) Act();
  if (Driver::Dungeon()->RowStage.Id != stage) throw std::runtime_error("The lingering went on to another stage");
}

void Playthrough::Wait(float seconds) {
  // The condition is never met, so the time limit alone ends the wait, while the frames keep
  // running.
  driver_.StepUntil([] { return false; }, seconds);
}

// A popup comes first because it covers the controls. The finger is lifted before answering or
// waiting, so that it stops steering. A glance also needs a running clock, and its pause is
// counted from its end, as the glance itself takes time.
void Playthrough::Act() {
  if (driver::TopPopup()) {
    thumb_.Lift();
    Wait(kReading);
    driver::AnswerPopup(driver_);
  } else if (!Driver::IsPlaying()) {
    thumb_.Lift();
    driver_.StepUntilPlaying(1);
  } else if (Time::Real() >= nextGlance_ && Time::Scale() > 0) {
    menus_.Glance();
    nextGlance_ = Time::Real() + kBetweenGlances;
  } else {
    Walk();
  }
}

void Playthrough::Walk() {
  // The planner and ChooseStep() both measure on this map, so it has to be fresh before either is
  // asked.
  map_.Refresh();
  goal_ = planner_.Next();
  thumb_.Steer(goal_ ? ChooseStep(map_, *goal_) : engine::Vec2(0));
  // Runs from 0 to 0.99. A draw of 50 gives 0.5 and a wait of 0.15 + 0.2 * 0.5 = 0.25 s, during
  // which the thumb holds its course.
  const float slowness = static_cast<float>(whim_() % 100) / 100;
  Wait(kQuickestReaction + (kSlowestReaction - kQuickestReaction) * slowness);
}

std::string Playthrough::Whereabouts() const {
  // Hero() dereferences the current player, so a failure before there is one has to be answered
  // here.
  if (!Driver::Dungeon() || !controller::CPlayer::Current) return "outside the dungeon";
  const core::UIPopup* popup = driver::TopPopup();
  return fmt::format("in stage {} at ({:.1f}, {:.1f}), {}{}: {}", Driver::Dungeon()->RowStage.Id, PlaceOf(Hero()).x,
                     PlaceOf(Hero()).y, goal_ ? "making for " + goal_->Name : "with no way on",
                     popup ? ", under " + popup->GetNode()->Name : "", logbook_.Figures());
}

}  // namespace playthrough
