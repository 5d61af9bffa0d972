#include "tools/monkey/Mischief.h"

#include <fmt/core.h>

#include <array>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pressable.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/driver/Driver.h"
#include "world/hero/CPlayer.h"

namespace monkey {
namespace {

using engine::Vec2;
using engine::VirtualInput;

constexpr int kSecondFinger = 1;
constexpr double kDay = 24 * 3600;

}  // namespace

Mischief::Mischief(uint64_t seed, std::function<void(float)> step) : chance_(seed), step_(std::move(step)) {}

int Mischief::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(chance_); }

float Mischief::Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance_); }

bool Mischief::OneIn(int n) { return Between(1, n) == 1; }

Vec2 Mischief::AnyPoint() { return {Between(0.0f, engine::kCanvasWidth), Between(0.0f, engine::kCanvasHeight)}; }

// Full tilts are common, as are the small ones under the joystick's dead zone.
Vec2 Mischief::AnyDirection() {
  const float angle = Between(0.0f, 2 * std::numbers::pi_v<float>);
  const float length = OneIn(2) ? 1 : Between(0.0f, 1.0f);
  return Vec2(std::cos(angle), std::sin(angle)) * length;
}

void Mischief::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) step_(0);
}

void Mischief::Prank() {
  // How often each comes, against the others.
  using Prank = void (Mischief::*)();
  static constexpr std::array<std::tuple<int, Prank, std::string_view>, 13> kPranks{{
      {22, &Mischief::TapSomething, "TapSomething"},
      {4, &Mischief::Flurry, "Flurry"},
      {14, &Mischief::Drag, "Drag"},
      {12, &Mischief::SteerWithThumb, "SteerWithThumb"},
      {10, &Mischief::Wander, "Wander"},
      {8, &Mischief::TiltStick, "TiltStick"},
      {5, &Mischief::PressPadButton, "PressPadButton"},
      {8, &Mischief::PressKey, "PressKey"},
      {3, &Mischief::SecondFinger, "SecondFinger"},
      {2, &Mischief::Minimise, "Minimise"},
      {1, &Mischief::Resize, "Resize"},
      {3, &Mischief::Stall, "Stall"},
      {3, &Mischief::SetClock, "SetClock"},
  }};
  // Popups would otherwise stand in the way most of the time, and the fights are where most can go wrong.
  if (driver::TopPopup() && OneIn(3)) {
    if (Trace) Trace("Answer");
    thumb_.Lift();
    driver::Driver hands{[this] { step_(0); }};
    return driver::AnswerPopup(hands);
  }
  int total = 0;
  for (const auto& [weight, prank, name] : kPranks) total += weight;
  int pick = Between(0, total + 10);
  for (const auto& [weight, prank, name] : kPranks) {
    if ((pick -= weight) >= 0) continue;
    if (Trace) Trace(name);
    return (this->*prank)();
  }
  if (Trace) Trace("Idle");
  Frames(Between(1, 90));  // the rest of the time, nothing
}

void Mischief::LetGo() {
  thumb_.Lift();
  if (fingerDown_) VirtualInput::Release(*std::exchange(fingerDown_, std::nullopt));
  if (keyDown_) VirtualInput::SetKey(*std::exchange(keyDown_, std::nullopt), false);
  for (const auto stick : {engine::PadStick::Left, engine::PadStick::Right}) VirtualInput::SetStick(stick, Vec2(0));
  if (std::exchange(minimised_, false)) VirtualInput::SetMinimized(false);
  step_(0);
}

// Held for that many frames; none is a press and a release that come in the same frame.
void Mischief::Tap(Vec2 point, int frames) {
  if (Trace) Trace(fmt::format("at ({:.0f}, {:.0f}) for {} frames", point.x, point.y, frames));
  thumb_.Lift();
  if (fingerDown_) VirtualInput::Release(*std::exchange(fingerDown_, std::nullopt));
  VirtualInput::Press(point);
  Frames(frames);
  VirtualInput::Release(point);
}

// Mostly a button or a toggle that is showing, as a curious player would; sometimes anywhere at all.
Vec2 Mischief::SomethingToTap() {
  std::vector<const engine::Node*> targets;
  engine::Scene::Root().ForEachInChildren<engine::Pressable>(engine::Inactive::Skip, [&](engine::Pressable& pressable) {
    if (pressable.IsLive() && pressable.Interactable) targets.push_back(pressable.GetNode());
  });
  if (targets.empty() || OneIn(4)) return AnyPoint();
  const engine::Node& target = *targets[Between(0, static_cast<int>(targets.size()) - 1)];
  if (Trace) Trace(target.Path());
  return driver::Driver::CenterOf(target);
}

void Mischief::TapSomething() {
  Tap(SomethingToTap(), Between(1, 3));
  step_(0);
}

// Taps as fast as fingers go, so that one lands while another's popup is still on its way.
void Mischief::Flurry() {
  for (int taps = Between(2, 6); taps > 0; --taps) {
    Tap(SomethingToTap(), Between(0, 1));
    Frames(Between(0, 2));
  }
  step_(0);
}

void Mischief::Drag() {
  thumb_.Lift();
  const Vec2 from = fingerDown_.value_or(AnyPoint());
  const Vec2 to = AnyPoint();
  if (!fingerDown_) VirtualInput::Press(from);
  const int frames = Between(1, 40);
  for (int frame = 1; frame <= frames; ++frame) {
    fingerDown_ = from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
    VirtualInput::Drag(*fingerDown_);
    step_(0);
  }
  if (OneIn(8)) return;
  VirtualInput::Release(*std::exchange(fingerDown_, std::nullopt));
  step_(0);
}

void Mischief::SteerWithThumb() {
  if (fingerDown_) VirtualInput::Release(*std::exchange(fingerDown_, std::nullopt));
  for (int turns = Between(1, 4); turns > 0; --turns) {
    thumb_.Steer(AnyDirection());
    Frames(Between(5, 90));
  }
  if (!OneIn(4)) thumb_.Lift();
}

// Far across the stage, into the fights: one way until a wall stops the hero, then another.
void Mischief::Wander() {
  if (fingerDown_) VirtualInput::Release(*std::exchange(fingerDown_, std::nullopt));
  float angle = Between(0.0f, 2 * std::numbers::pi_v<float>);
  for (int frames = Between(120, 900); frames > 0; frames -= 20) {
    const controller::CPlayer* hero = controller::CPlayer::Current;
    const engine::Vec3 from = hero ? hero->Position() : engine::Vec3(0);
    thumb_.Steer({std::cos(angle), std::sin(angle)});
    Frames(20);
    hero = controller::CPlayer::Current;
    if (hero && engine::Length(Vec2(hero->Position() - from)) < 0.2f) angle += Between(1.0f, 5.0f);
  }
  thumb_.Lift();
}

void Mischief::TiltStick() {
  const auto stick = OneIn(4) ? engine::PadStick::Right : engine::PadStick::Left;
  VirtualInput::SetStick(stick, AnyDirection());
  Frames(Between(1, 120));
  if (!OneIn(3)) VirtualInput::SetStick(stick, Vec2(0));
}

void Mischief::PressPadButton() {
  const auto button = static_cast<engine::PadButton>(Between(0, static_cast<int>(engine::PadButton::Right)));
  VirtualInput::SetButton(button, true);
  Frames(Between(1, 20));
  VirtualInput::SetButton(button, false);
  step_(0);
}

void Mischief::PressKey() {
  if (keyDown_) VirtualInput::SetKey(*std::exchange(keyDown_, std::nullopt), false);
  const auto key = static_cast<engine::Key>(Between(0, static_cast<int>(engine::Key::Escape)));
  VirtualInput::SetKey(key, true);
  Frames(Between(1, 60));
  if (OneIn(5))
    keyDown_ = key;
  else
    VirtualInput::SetKey(key, false);
  step_(0);
}

void Mischief::SecondFinger() {
  const Vec2 point = AnyPoint();
  VirtualInput::Press(point, kSecondFinger);
  Frames(Between(1, 30));
  VirtualInput::Release(point, kSecondFinger);
  step_(0);
}

// The pause notice, and mostly the resume notice after it: a minute or two, or just a frame.
void Mischief::Minimise() {
  minimised_ = true;
  VirtualInput::SetMinimized(true);
  Frames(Between(1, 240));
  if (OneIn(8)) return;
  minimised_ = false;
  VirtualInput::SetMinimized(false);
  step_(0);
}

// A window resized to anything, drawn for a few frames at the new size.
void Mischief::Resize() {
  engine::Screen::SetSize(Between(1, 1600), Between(1, 2800));
  for (int frame = Between(1, 4); frame > 0; --frame) {
    step_(0);
    engine::Screen::Draw();
  }
}

// A frame that took long, a little past the clamp or a whole minute.
void Mischief::Stall() { step_(OneIn(3) ? Between(10.0f, 90.0f) : Between(0.05f, 2.0f)); }

// The player sets the device's clock forward or back: by minutes, days, or now and then a year.
void Mischief::SetClock() {
  const double reach = OneIn(10) ? 400 * kDay : OneIn(2) ? 3 * kDay : 3600;
  const double shift = std::uniform_real_distribution<double>(-reach, reach)(chance_);
  engine::Time::SetDeviceClock(engine::Time::DeviceClock().AddSeconds(shift));
  step_(0);
}

}  // namespace monkey
