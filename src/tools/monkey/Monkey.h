#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "tools/driver/Driver.h"
#include "tools/driver/HeadlessGame.h"
#include "tools/monkey/Mischief.h"

namespace monkey {

struct Options {
  driver::HeadlessOptions Game;  // its seed is the monkey's too; every visit uses its data folder
  uint64_t Frames = 10'000;
  bool Trace = false;  // prints each prank as it begins
};

// What a run that broke nothing leaves.
struct Outcome {
  uint64_t Frames = 0;  // of mischief and of the recoveries after it
  int Visits = 0;
  uint64_t Fingerprint = 0;  // of the hero's whereabouts and the clocks at every frame
};

// Runs the game from a prepared save on one stage after another, each visit under random input and then left alone
// to recover. Every frame is checked against the rules. The seed fixes the whole run, so a fault replays exactly.
class Monkey {
 public:
  explicit Monkey(const Options& options);
  ~Monkey();

  // Throws Broken, saying where, at the first rule broken or error logged.
  Outcome Run();

 private:
  void Visit();
  void Frame(float seconds);
  void Expect(bool holds, const std::string& what) const;
  void Remember(const void* data, size_t size);

  std::filesystem::path runFolder_;  // when none was given, one that goes with the run
  Options options_;
  Mischief mischief_;
  std::optional<driver::HeadlessGame> game_;
  driver::Driver driver_{[this] { Frame(0); }};
  std::mt19937_64 chance_;
  std::vector<int> stages_;
  int stage_ = 0;
  uint64_t pausedFrames_ = 0;  // of the visit, with time standing still
  Outcome outcome_;
};

}  // namespace monkey
