#include "tools/monkey/Recovery.h"

#include <fmt/core.h>

#include <numbers>

#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "framework/BaseFramework.h"
#include "framework/ui/UIPopup.h"
#include "tables/Row.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/driver/Driver.h"
#include "tools/monkey/Broken.h"
#include "world/hero/CPlayer.h"

namespace monkey {
namespace {

using driver::Driver;
using engine::Time;
using engine::Vec2;

// Long enough for a revival, a cut scene, a stage change and a video, with monsters in the way.
constexpr float kPatience = 240;
constexpr int kSettleFrames = 4;
constexpr int kMeasuredFrames = 12;
// Of the distance that the hero's speed covers; walls and monsters take the rest.
constexpr float kEnoughOfTheWay = 0.6f;

struct Stride {
  float Moved = 0;
  float Expected = 0;
};

bool InHand() { return !driver::TopPopup() && Driver::IsPlaying(); }

void Frames(Driver& driver, int count) {
  driver.StepUntil([&count] { return count-- <= 0; });
}

// The best of eight ways, since walls or monsters may block most of them.
Stride TryWalking(Driver& driver) {
  Stride best;
  for (int way = 0; way < 8; ++way) {
    const float angle = static_cast<float>(way) * std::numbers::pi_v<float> / 4;
    Driver::Steer({std::cos(angle), std::sin(angle)});
    Frames(driver, kSettleFrames);
    const engine::Handle<controller::CPlayer> hero = controller::CPlayer::Current;
    if (!InHand() || !hero) break;
    const engine::Vec3 from = hero->Position();
    const float since = Time::Real();
    Frames(driver, kMeasuredFrames);
    if (!InHand() || !hero || hero != controller::CPlayer::Current) break;
    const float moved = engine::Length(Vec2(hero->Position() - from));
    best = {std::max(best.Moved, moved), table::Thousandths(hero->GetMoveSpeed()) * (Time::Real() - since)};
    if (best.Expected > 0 && best.Moved >= best.Expected * kEnoughOfTheWay) break;
  }
  Driver::Steer(Vec2(0));
  return best;
}

std::string Situation(const std::optional<Stride>& stride) {
  const auto* framework = core::BaseFramework::Instance.Get();
  const core::UIPopup* popup = driver::TopPopup();
  return fmt::format("time scale {}, pause held {} times, {}{}, hero {}", Time::Scale(),
                     framework ? framework->PauseCount : 0, popup ? "under " + popup->GetNode()->Name : "no popup",
                     Driver::IsPlaying() ? "" : ", not playing",
                     stride ? fmt::format("moved {:.2f} of {:.2f}", stride->Moved, stride->Expected) : "never steered");
}

}  // namespace

void ExpectRecovery(Driver& driver) {
  const float deadline = Time::Real() + kPatience;
  std::optional<Stride> stride;
  while (Time::Real() < deadline) {
    // The player asked to quit, and nothing comes back from that.
    if (engine::Application::IsQuitting()) return;
    if (driver::TopPopup()) {
      driver::AnswerPopup(driver);
    } else if (!Driver::IsPlaying()) {
      driver.StepUntilPlaying(1);
    } else if (Time::Scale() != 1) {
      driver.StepUntil([] { return Time::Scale() == 1; }, 1);
    } else {
      stride = TryWalking(driver);
      if (stride->Expected > 0 && stride->Moved >= stride->Expected * kEnoughOfTheWay) return;
      Frames(driver, 60);  // a stun or a knock-back wears off
    }
  }
  throw Broken("the hero was not back in hand " + std::to_string(static_cast<int>(kPatience)) +
               " s after the input stopped: " + Situation(stride));
}

}  // namespace monkey
