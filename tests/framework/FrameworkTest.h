/*
 * Gives each test a running application that has already entered a plain scene, from a template
 * put in place of a file. Errors from the framework's logger are passed to the engine's log, where
 * a test can collect them. Switch replaces the scene and steps two frames for the change to
 * happen.
 */
#pragma once

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "framework/Logger.h"
#include "framework/Shortcuts.h"
#include "support/EngineTest.h"
#include "tables/RowContainer.h"

// The framework alone: an application with no game in it, and a scene that does nothing of its own.
class FrameworkTest : public EngineTest, public core::Shortcuts {
 protected:
  struct Application : core::BaseFramework {
    int Awakenings = 0;
    void OnAwake() override {
      ++Awakenings;
      Rows = std::make_unique<table::RowContainer>();
      core::Logger::onError = [](std::string_view text) { engine::Log::Error(text); };
    }
  };

  struct PlainScene : core::BaseScene {
    explicit PlainScene(std::string path) : Path(std::move(path)) {}
    std::string Path;
    int Updates = 0;
    std::string GetScenePath() const override { return Path; }
    engine::Task OnEnter() override { return {}; }
    void OnUpdate(float) override { ++Updates; }
    engine::Task OnLeave() override { return {}; }
  };

  FrameworkTest() {
    engine::Content::Override("Plain.json", R"({"Children": {"World": {"Components": {"GameRoot": {}}},
                                                             "UI": {"Components": {"UIRoot": {}}}}})");
    app_ = engine::Node::Create("App")->Add<Application>();
    scene_ = Switch("Plain");
  }

  PlainScene* Switch(std::string path) {
    const auto scene = std::make_shared<PlainScene>(std::move(path));
    app_->LoadScene(scene);
    Step(2);
    // The local shared_ptr ends here, so the pointer stays good only while the application holds
    // the scene. That is why scene_ is a handle, which empties when the scene is freed.
    return scene.get();
  }

  Application* app_;
  engine::Handle<PlainScene> scene_;
};
