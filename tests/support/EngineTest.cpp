/*
 * Gives each test an engine of its own, with a temporary data folder and a listener that sorts log
 * lines into errors and notes. The constructor sets this up, Step drives the engine, and the
 * destructor fails the test on errors that TakeErrors has not emptied out.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/render/Rasteriser.h"
#include "engine/scene/Templates.h"
#include "tools/Build.h"

EngineTest::EngineTest() {
  engine::Log::SetListener([this](engine::Log::Level level, std::string_view text) {
    (level == engine::Log::Level::Error ? errors_ : notes_).emplace_back(text);
  });
  std::string folder = std::filesystem::temp_directory_path() / "feverdelve-test-XXXXXX";
  options_.ContentFolder = build::ContentFolder();
  options_.DataFolder = mkdtemp(folder.data());
  options_.VirtualClock = engine::DateTime::Of(2030, 5, 1, 12);
  engine_.emplace(options_);
}

EngineTest::~EngineTest() {
  // The engine goes first, while the listener still hears it, so errors from its shutdown count
  // too. The listener captures this, so it must be removed before the fixture is gone.
  engine_.reset();
  engine::Log::SetListener({});
  std::filesystem::remove_all(options_.DataFolder);
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) engine_->Step(seconds);
}

// Rounds, as 1.5 seconds over 1/60 may come out just under 90 and would be cut to 89 frames.
void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

engine::Node* EngineTest::Make(const std::string& json) {
  const std::string path = fmt::format("Made{}", ++made_);
  engine::Content::Override(path + ".json", json);
  const engine::Node* source = engine::Templates::Load(path);
  return source ? source->Clone() : nullptr;
}

std::promise<void> EngineTest::KeepRasteriserBusy() {
  engine::Rasteriser::Get().Start();
  std::promise<void> release;
  auto busy = std::make_shared<std::promise<void>>();
  std::future<void> begun = busy->get_future();
  // Once it has begun, nothing ordered later can go ahead of it.
  std::ignore = engine::Rasteriser::Get().Order(
      [busy, released = release.get_future().share()] {
        busy->set_value();
        // Dropping the promise ends this wait too, since a broken promise makes its future ready.
        released.wait();
        return engine::Rasteriser::Pictures{};
      },
      engine::Rasteriser::Need::Now);
  begun.wait();
  return release;
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

std::vector<std::string> EngineTest::TakeNotes() { return std::exchange(notes_, {}); }
