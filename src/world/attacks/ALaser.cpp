/*
 * Plays a beam from one point to another and hands the opponents that its trigger meets to the
 * laser's controller. Play places the detector and the edge, then OnAni draws the line, switches
 * the detector off after a frame and shrinks the beam. The end of the animation also ends the
 * controller.
 */
#include "world/attacks/ALaser.h"

#include <array>

#include "engine/physics/EdgeCollider.h"
#include "engine/render/LineRenderer.h"
#include "framework/EX.h"
#include "world/attacks/CLaser.h"
#include "world/characters/ACharacterDetector.h"
#include "world/characters/DDestroy.h"

namespace actor {

const engine::Registered<ALaser> registered{"ALaser"};

void ALaser::Init() {
  AEffect::Init();
  SetDetecting(false);
}

ALaser* ALaser::Play(engine::Vec3 from, engine::Vec2 to) {
  // The detector sits at the beam's end, and is moved before it is switched on so that it doesn't
  // detect at its old place.
  if (CharacterDetector) CharacterDetector->SetPosition({to, 0});
  SetDetecting(true);
  edge_->SetPoints(std::array{engine::Vec2(from), to});
  OnAni(engine::Vec2(from), to);
  return this;
}

void ALaser::OnAwake() {
  AEffect::OnAwake();
  line_ = GetNode()->Get<engine::LineRenderer>();
  edge_ = GetNode()->Get<engine::EdgeCollider>();
  CharacterDetector = GetNode()->GetInChildren<ACharacterDetector>();
  SetDetecting(false);
}

void ALaser::OnTriggerEnter(engine::Collider& other) {
  auto* laser = GetController<controller::CLaser>();
  if (laser && controller::IsOpposed(*this, other)) laser->Hit(core::EX::GetController(other));
}

engine::Task ALaser::OnAni(engine::Vec2 from, engine::Vec2 to) {
  constexpr int kSteps = 10;
  SetLine(from, to);
  co_await engine::NextFrame();
  SetDetecting(false);
  for (int step = 0; step <= kSteps; ++step) {
    // Only the start moves: at step 5 half the beam is left, at step 10 none.
    SetLine(from + (to - from) * (static_cast<float>(step) / kSteps), to);
    co_await engine::Seconds(0.01f);
  }
  if (Controller) Controller->Doing<doing::DDestroy>();
}

void ALaser::SetLine(engine::Vec2 from, engine::Vec2 to) { line_->Points = {from, to}; }

void ALaser::SetDetecting(bool detecting) {
  if (CharacterDetector) CharacterDetector->GetNode()->SetActive(detecting);
}

}  // namespace actor
