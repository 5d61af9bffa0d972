#include "tools/monkey/Monkey.h"

#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "game/flow/SceneDungeon.h"
#include "tools/driver/PreparedSave.h"
#include "tools/monkey/Broken.h"
#include "tools/monkey/Recovery.h"
#include "tools/monkey/Rules.h"
#include "tools/monkey/VariedRecord.h"
#include "world/hero/CPlayer.h"

namespace monkey {
namespace {

// Of mischief in one visit: from under a minute to a few of them.
constexpr int kShortestVisit = 2'000;
constexpr int kLongestVisit = 15'000;
constexpr float kTitleSeconds = 120;

// The stages that the content lists, in its order.
std::vector<int> StageIds() {
  std::vector<int> ids;
  for (const auto& row : nlohmann::json::parse(engine::Content::Read("Tables/Stage.json").value_or("[]")))
    ids.push_back(row.at("Id").get<int>());
  return ids;
}

std::filesystem::path MakeRunFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "feverdelve-monkey-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("Can't make a data folder for the run");
  return folder;
}

}  // namespace

Monkey::~Monkey() {
  game_.reset();
  std::error_code ignored;
  if (!runFolder_.empty()) std::filesystem::remove_all(runFolder_, ignored);
}

Monkey::Monkey(const Options& options)
    : runFolder_(options.Game.DataFolder.empty() ? MakeRunFolder() : ""),
      options_(options),
      mischief_(options.Game.Seed, [this](float seconds) { Frame(seconds); }),
      chance_(options.Game.Seed ^ 0x6d6f6e6b6579) {
  if (!runFolder_.empty()) options_.Game.DataFolder = runFolder_;
  if (options.Trace)
    mischief_.Trace = [this](std::string_view what) {
      fmt::print("frame {}: {}\n", outcome_.Frames + 1, what);
      std::fflush(stdout);
    };
}

Outcome Monkey::Run() {
  while (outcome_.Frames < options_.Frames) Visit();
  return outcome_;
}

// Each visit has a game of its own, with a seed of its own, and the stages take turns from one the seed picks.
// Each visit has a game of its own with a seed of its own, on the run's one data folder. It starts from a new save on
// the next stage in turn, or half the time from what the last visit saved.
void Monkey::Visit() {
  driver::HeadlessOptions game = options_.Game;
  game.Seed = chance_();
  game_.emplace(game);
  if (stages_.empty()) {
    stages_ = StageIds();
    Expect(!stages_.empty(), "the content lists no stage");
    stage_ = static_cast<int>(options_.Game.Seed % stages_.size());
  }
  std::optional<User> record = driver::StoredRecord();
  const bool goesOn = record && chance_() % 2 == 0;
  if (!goesOn) {
    record = VariedRecord(stages_[stage_++ % stages_.size()], chance_);
    driver::StoreRecord(*record);
  }
  ++outcome_.Visits;
  Expect(driver_.StepUntilPlaying(kTitleSeconds), fmt::format("stage {} never came into play", record->Stage->Id));

  const uint64_t end = std::min(options_.Frames, outcome_.Frames + std::uniform_int_distribution<uint64_t>(
                                                                       kShortestVisit, kLongestVisit)(chance_));
  const uint64_t begun = outcome_.Frames;
  pausedFrames_ = 0;
  while (outcome_.Frames < end && !engine::Application::IsQuitting()) mischief_.Prank();
  mischief_.LetGo();
  const uint64_t calmed = outcome_.Frames;
  ExpectRecovery(driver_);
  // Now and then the game is killed, with no quit notice, so the next visit finds only what was saved on the way.
  const bool killed = chance_() % 4 == 0;
  const auto* dungeon = driver::Driver::Dungeon();
  fmt::print("visit {} to stage {}{}: {} frames of mischief, {}% of them paused, then {} to recover in stage {}{}{}\n",
             outcome_.Visits, record->Stage->Id, goesOn ? " as saved" : "", calmed - begun,
             pausedFrames_ * 100 / std::max<uint64_t>(calmed - begun, 1), outcome_.Frames - calmed,
             dungeon ? dungeon->RowStage.Id : 0, engine::Application::IsQuitting() ? "; the player quit" : "",
             killed ? "; killed" : "");
  if (!killed) game_->Quit();
  Expect(game_->Errors() == 0, "the game logged an error as it quit");
  game_.reset();
}

void Monkey::Frame(float seconds) {
  seconds > 0 ? game_->Step(seconds) : game_->Step();
  ++outcome_.Frames;
  Expect(game_->Errors() == 0, "the game logged an error");
  if (const auto broken = BrokenRule()) Expect(false, *broken);
  if (engine::Time::Scale() == 0) ++pausedFrames_;

  const double real = engine::Time::Real();
  Remember(&real, sizeof real);
  if (const controller::CPlayer* hero = controller::CPlayer::Current) {
    const engine::Vec3 at = hero->Position();
    Remember(&at, sizeof at);
  }
}

void Monkey::Expect(bool holds, const std::string& what) const {
  if (holds) return;
  const auto* dungeon = driver::Driver::Dungeon();
  throw Broken(fmt::format("frame {} of seed {} ({}): {}", outcome_.Frames, options_.Game.Seed,
                           dungeon ? fmt::format("in stage {}", dungeon->RowStage.Id) : "outside the dungeon", what));
}

// FNV-1a.
void Monkey::Remember(const void* data, size_t size) {
  if (outcome_.Fingerprint == 0) outcome_.Fingerprint = 0xcbf29ce484222325;
  for (const auto* byte = static_cast<const unsigned char*>(data); size > 0; --size, ++byte)
    outcome_.Fingerprint = (outcome_.Fingerprint ^ *byte) * 0x100000001b3;
}

}  // namespace monkey
