#pragma once

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "tools/Build.h"

namespace driver {

struct HeadlessOptions {
  std::string ContentFolder = build::ContentFolder();
  std::string DataFolder;  // when empty, a temporary one that goes with the run
  uint64_t Seed = 1;
  int FramesPerSecond = 60;
};

// The real game from its title on, with no window and on a virtual clock, so that the options fix the whole run.
class HeadlessGame {
 public:
  explicit HeadlessGame(const HeadlessOptions& options);
  ~HeadlessGame();

  void Step() { engine_->Step(frameSeconds_); }
  // A frame that took that long, as after a stall.
  void Step(float seconds) { engine_->Step(seconds); }
  // As closing the window does: the game saves.
  void Quit();
  // How many have been logged. Each is printed as well.
  int Errors() const { return errors_; }

 private:
  std::filesystem::path temporaryFolder_;
  std::optional<engine::Engine> engine_;
  float frameSeconds_;
  int errors_ = 0;
};

}  // namespace driver
