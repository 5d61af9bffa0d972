/*
 * Turns taps, swipes, keys and the stick into virtual input, and runs the frames in between
 * through the caller's stepFrame_. The waits poll a condition between frames, with a deadline on
 * the engine's clock.
 */
#include "tools/driver/Driver.h"

#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "framework/ControllerObject.h"
#include "game/flow/SceneDungeon.h"
#include "ui/transitions/UICutScene.h"

namespace driver {

using engine::Vec2;
using engine::VirtualInput;

scene::SceneDungeon* Driver::Dungeon() { return core::Shortcuts::NowScene<scene::SceneDungeon>(); }

bool Driver::IsPlaying() {
  const auto* hero = core::Shortcuts::Player<core::ControllerObject>();
  return Dungeon() && Dungeon()->IsPlayingGame() && !Dungeon()->SMPrecessor.Next && hero && hero->IsPlaying;
}

Vec2 Driver::CenterOf(const engine::Node& node) { return engine::Rect::OnCanvas(node).Center(); }

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
  const float deadline = engine::Time::Real() + seconds;
  // The condition is asked before the deadline, so one that already holds costs no frame and one
  // met in the last frame still counts.
  while (!condition()) {
    if (engine::Time::Real() >= deadline) return false;
    stepFrame_();
  }
  return true;
}

bool Driver::StepUntilPlaying(float seconds) {
  const auto playing = [this] {
    const auto* cutScene = engine::Scene::Find<ui::UICutScene>();
    // Asking may itself tap the skip button and so run two frames; IsPlaying is read after that.
    if (cutScene && cutScene->Skip && cutScene->onFinish) Tap(cutScene->Skip->GetNode());
    return IsPlaying();
  };
  return StepUntil(playing, seconds);
}

// With zero frames the drag loop is skipped, and with it the division by frames.
void Driver::Tap(Vec2 point) { Swipe(point, point, 0); }

bool Driver::Tap(const engine::Node* node) {
  if (!node || !node->IsActiveInHierarchy()) return false;
  Tap(CenterOf(*node));
  return true;
}

void Driver::Swipe(Vec2 from, Vec2 to, int frames) {
  VirtualInput::Press(from);
  stepFrame_();
  for (int frame = 1; frame <= frames; ++frame) {
    // Of 10 frames, the third drags to 0.3 of the way and the last to the end point itself. With
    // the press and the release the swipe takes 12.
    VirtualInput::Drag(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    stepFrame_();
  }
  VirtualInput::Release(to);
  stepFrame_();
}

void Driver::PressKey(engine::Key key) {
  for (const bool down : {true, false}) {
    VirtualInput::SetKey(key, down);
    stepFrame_();
  }
}

void Driver::Steer(Vec2 direction) { VirtualInput::SetStick(engine::PadStick::Left, direction); }

}  // namespace driver
