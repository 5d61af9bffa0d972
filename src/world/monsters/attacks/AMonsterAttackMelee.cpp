/*
 * Turns a fired attack into a swing by opening the left or the right hit box for FireDuration. The
 * boxes are attacks of their own, so SetUp and Bind pass the tag and the controller on to them.
 * Between swings both stay closed.
 */
#include "world/monsters/attacks/AMonsterAttackMelee.h"

#include "engine/base/Fields.h"
#include "framework/IController.h"

namespace actor {

const engine::Registered<AMelee> hitBox{"AMelee"};
const engine::Registered<AMonsterAttackMelee> swing{"AMonsterAttackMelee"};

void AMonsterAttackMelee::Describe(engine::Fields& f) {
  AMonsterAttackUse::Describe(f);
  f("FireDuration", FireDuration);
  f("Left", Left);
  f("Right", Right);
}

void AMonsterAttackMelee::OnAwake() {
  AMonsterAttackUse::OnAwake();
  OpenOnly(nullptr);
}

AMonsterAttack* AMonsterAttackMelee::SetUp(std::string_view findTag) {
  for (AMelee* box : {Left, Right})
    if (box) box->SetUp(findTag);
  return AMonsterAttackUse::SetUp(findTag);
}

void AMonsterAttackMelee::Bind(core::IController* controller) {
  AMonsterAttackUse::Bind(controller);
  for (AMelee* box : {Left, Right})
    if (box) box->Bind(controller);
  OpenOnly(nullptr);
}

void AMonsterAttackMelee::OnFire(engine::Vec3 pos) { Swing(pos.x); }

engine::Task AMonsterAttackMelee::Swing(float targetX) {
  // The target's x dates from the start of the wind-up, the monster's is current. With the monster
  // at 5 and the target at 3 the side is -2, which opens Left; at equal x neither opens.
  if (const float side = targetX - Controller->Position().x; side != 0) OpenOnly(side > 0 ? Right : Left);
  co_await engine::Seconds(table::Thousandths(FireDuration));
  OpenOnly(nullptr);
}

void AMonsterAttackMelee::OpenOnly(const AMelee* opened) const {
  // Null equals no existing box, so it closes both.
  for (AMelee* box : {Left, Right})
    if (box) box->GetNode()->SetActive(box == opened);
}

}  // namespace actor
