#pragma once

#include <optional>
#include <random>

#include "tools/driver/HeadlessGame.h"
#include "tools/driver/LineWatch.h"
#include "tools/playthrough/CensusLog.h"
#include "tools/playthrough/FrameCosts.h"
#include "tools/playthrough/Logbook.h"
#include "tools/playthrough/Menus.h"
#include "tools/playthrough/Photographer.h"
#include "tools/playthrough/Planner.h"
#include "tools/playthrough/Umpire.h"

namespace playthrough {

struct Options {
  driver::HeadlessOptions Game;
  int Stages = 1;
  float LingerSeconds = 0;  // then stays that long in the next stage, hunting without going on
  float CensusSeconds = 0;  // no census when 0
  std::string ShotsFolder;  // no pictures when empty
  bool ReportFrameCosts = false;
  playthrough::Neglect Neglect;
};

// Plays the game as an ordinary player does, with one finger and human reaction times.
class Playthrough {
 public:
  explicit Playthrough(const Options& options);

  // Until that many stages are cleared and the next one has begun, and then the lingering. Throws on a logged error, a
  // stall or a fault that the umpire sees.
  void Run();

 private:
  void Frame();
  void Linger();
  void Wait(float seconds);
  void Act();
  void Walk();
  std::string Whereabouts() const;

  int stages_;
  float lingerSeconds_;
  driver::HeadlessGame game_;
  driver::Driver driver_{[this] { Frame(); }};
  driver::Thumb thumb_;
  driver::WalkMap map_;
  Planner planner_{map_};
  Menus menus_;
  Logbook logbook_;
  Umpire umpire_;
  driver::LineWatch lines_;
  std::optional<CensusLog> census_;
  std::optional<Photographer> photographer_;
  std::optional<FrameCosts> costs_;
  std::mt19937 whim_;  // apart from the game's own chance, which the bot must not touch
  std::optional<Goal> goal_;
  float nextGlance_ = 0;
};

}  // namespace playthrough
