#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

// A fresh engine on the virtual clock, with the shipped content and an empty data folder.
// The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  void Step(int frames = 1, float seconds = kFrame);
  void StepSeconds(float seconds);

  // Clones a template given as JSON text into the scene; null when it is faulty.
  engine::Node* Make(const std::string& json);

  // Starts the rasteriser's thread and keeps it busy until the promise is kept, or dropped.
  static std::promise<void> KeepRasteriserBusy();

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  // The other lines logged since the last call.
  std::vector<std::string> TakeNotes();

  engine::EngineOptions options_;
  std::optional<engine::Engine> engine_;

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> notes_;
  int made_ = 0;
};
