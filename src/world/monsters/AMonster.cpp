/*
 * Connects a monster's body with the attacks among its children: they are collected on awakening,
 * bound along with the body, and given new opponents when the team changes.
 */
#include "world/monsters/AMonster.h"

#include "engine/base/Fields.h"
#include "world/monsters/CMonster.h"
#include "world/monsters/attacks/AMonsterAttackUse.h"

namespace actor {

const engine::Registered<AMonster> registered{"AMonster"};

void AMonster::Describe(engine::Fields& f) {
  ACharacter::Describe(f);
  f("ApproachDistance", ApproachDistance);
}

void AMonster::OnAwake() {
  ACharacter::OnAwake();
  attacks_ = GetNode()->GetAllInChildren<AMonsterAttack>();
  UseAttacks = GetNode()->GetAllInChildren<AMonsterAttackUse>();
}

void AMonster::Bind(core::IController* controller) {
  ACharacter::Bind(controller);
  for (AMonsterAttack* attack : attacks_)
    if (attack) attack->Bind(controller);
  // CMonster::BackHome calls this after healing and moving the monster, so the body is initialized
  // anew when it is already at home.
  if (auto* monster = GetController<controller::CMonster>()) monster->OnBackHome = {this, [this] { Init(); }};
}

void AMonster::OnSetTeam(const std::string& newTeam) {
  ACharacter::OnSetTeam(newTeam);
  for (AMonsterAttack* attack : attacks_)
    if (attack) attack->SetUp(Opponents(newTeam));
}

}  // namespace actor
