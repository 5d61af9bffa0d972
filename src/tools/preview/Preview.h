#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

// What to show, and how. Each field is explained by its option in main.cpp.
struct PreviewOptions {
  std::vector<std::string> Paths;
  bool Ui = false;
  float Cell = 1.8f;
  int Columns = 0;
  std::optional<std::array<float, 2>> At;
  float Zoom = 1;
  std::optional<std::array<int, 2>> Size;
  std::vector<std::string> Shown;
  std::vector<std::string> Hidden;
  std::vector<std::string> Triggers;
  std::vector<std::pair<std::string, float>> Parameters;
  std::array<float, 2> Velocity{};
  float Lead = 0;
  float Time = 0;
  int Frames = 1;
  float Every = 0.1f;
};

namespace engine {
class Engine;
}

// Puts the content into the engine's empty scene, plays it and takes the picture or the film strip.
engine::Bitmap TakePreview(engine::Engine& run, const PreviewOptions& options);
