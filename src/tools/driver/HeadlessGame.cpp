/*
 * Sets up an engine with a fixed seed, start time and frame length, loads the title and counts the
 * errors logged from then on. Without a data folder from the caller it makes a temporary one,
 * which must outlast the engine.
 */
#include "tools/driver/HeadlessGame.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

namespace driver {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string folder = std::filesystem::temp_directory_path() / "feverdelve-run-XXXXXX";
  // mkdtemp writes the final name over the X's in place, hence the string of our own.
  if (!mkdtemp(folder.data())) throw std::runtime_error("Can't make a temporary data folder");
  return folder;
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : temporaryFolder_(options.DataFolder.empty() ? MakeTemporaryFolder() : ""),
      frameSeconds_(1 / static_cast<float>(options.FramesPerSecond)) {
  engine_.emplace(
      engine::EngineOptions{.ContentFolder = options.ContentFolder,
                            .DataFolder = temporaryFolder_.empty() ? options.DataFolder : temporaryFolder_.string(),
                            .Seed = options.Seed,
                            .VirtualClock = engine::DateTime::Of(2030, 5, 1, 12)});
  // Set before the title loads, so that errors in loading it count.
  engine::Log::SetListener([this](engine::Log::Level level, std::string_view text) {
    if (level != engine::Log::Level::Error) return;
    ++errors_;
    fmt::print(stderr, "error: {}\n", text);
  });
  engine::Scene::Load("Game/Scenes/Title");
}

HeadlessGame::~HeadlessGame() {
  // The engine goes first, while its folder and the listener are still there. The listener holds
  // `this`, so it must not outlive the object.
  engine_.reset();
  engine::Log::SetListener({});
  std::error_code ignored;
  if (!temporaryFolder_.empty()) std::filesystem::remove_all(temporaryFolder_, ignored);
}

void HeadlessGame::Quit() {
  engine::Application::SendQuitNotice();
  // Step must not be called after this, as engine_ is empty.
  engine_.reset();
}

}  // namespace driver
