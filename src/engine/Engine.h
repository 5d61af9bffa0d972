#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace engine {

struct EngineOptions {
  std::string ContentFolder;
  std::string DataFolder;
  uint64_t Seed = 1;
  // When set, the device clock is virtual and starts here.
  std::optional<DateTime> VirtualClock;
};

// One run of the engine. There is one at a time; everything of the run goes when it does.
class Engine {
 public:
  // Throws std::runtime_error when another process is using the data folder.
  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  ~Engine();

  // One frame, which took that long on the real or the virtual clock.
  void Step(float seconds);
};

}  // namespace engine
