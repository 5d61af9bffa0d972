/*
 * Keeps a smoothed frame time for the panel and finds the game's framework, if that is what runs.
 */
#include "ui/helpers/UICheat.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "game/GameFramework.h"

namespace ui {
namespace {

const engine::Registered<UICheat> registered{"UICheat"};

// The share of the gap closed each frame: from 0.010, a frame of 0.020 gives 0.011, so a single
// slow frame hardly moves the figure.
constexpr float kSmoothing = 0.1f;

}  // namespace

GameFramework* UICheat::Framework() { return engine::As<GameFramework>(core::BaseFramework::Instance); }

void UICheat::Describe(engine::Fields& f) {
  f("CheatOpen", CheatOpen);
  f("DisableLearnSkill", DisableLearnSkill);
  f("DisableCoffeeTime", DisableCoffeeTime);
  f("NoDamage", NoDamage);
  f("NoDamageMonster", NoDamageMonster);
}

void UICheat::OnFrame() { deltaTime += (engine::Time::UnscaledDelta() - deltaTime) * kSmoothing; }

}  // namespace ui
