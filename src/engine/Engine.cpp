#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

namespace engine {

Engine::Engine(const EngineOptions& options) {
  try {
    PerRun<PreferenceStore>().Open(options.DataFolder);
  } catch (...) {
    detail::EndRun();  // No destructor follows a constructor that throws.
    throw;
  }
  Application::Start();
  Content::SetFolder(options.ContentFolder);
  Random::Seed(options.Seed);
  if (options.VirtualClock) Time::SetDeviceClock(*options.VirtualClock);
}

Engine::~Engine() {
  Scene::DestroyAll();
  Tasks::EndAll();
  detail::EndRun();
}

void Engine::Step(float seconds) {
  Time::BeginFrame(seconds);

  // The player first, so that all that follows answers in the same frame.
  Application::BeginFrame();
  Pointers::Step();

  // Game logic.
  Tasks::Step();
  Scene::StepComponents();

  // Tweens, then animators.
  Tweens::Step();
  Animator::StepAll();

  // Bodies move, and then their contacts are told.
  Physics::Step(Time::Delta());

  // Nothing runs now that could still hold a destroyed node.
  Scene::FreeDestroyed();

  // What the player sees and hears.
  Canvas::LayOutAll();
}

}  // namespace engine
