/*
 * Declares a monster's body with two lists: the attacks that follow its controller and team, and
 * the uses that a chase picks from.
 */
#pragma once

#include <vector>

#include "world/characters/ACharacter.h"

namespace actor {

class AMonsterAttack;
class AMonsterAttackUse;

class AMonster final : public ACharacter {
 public:
  float ApproachDistance = 0.1f;  // how close to its target a chase comes
  // Filled on awakening. Of the usable ones the lowest order is chosen, so the position in this
  // list matters only between equals.
  std::vector<engine::Handle<AMonsterAttackUse>> UseAttacks;

  const std::vector<engine::Handle<AMonsterAttackUse>>& GetUseAttacks() const { return UseAttacks; }

  void Describe(engine::Fields& f) override;
  void Bind(core::IController* controller) override;

 private:
  void OnAwake() override;
  void OnSetTeam(const std::string& newTeam) override;

  std::vector<engine::Handle<AMonsterAttack>> attacks_;
};

}  // namespace actor
