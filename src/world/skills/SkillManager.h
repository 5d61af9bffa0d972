#pragma once

#include <deque>

#include "framework/SceneObject.h"
#include "world/skills/Skill.h"

// The hero's skills. Making it plays every learned skill and the costume's fever skill.
class SkillManager final : public core::SceneObject {
 public:
  explicit SkillManager(core::IController* hero);

  engine::Lease<core::IController> owner;
  std::deque<Skill> allSkills;  // in order of creation

  // Not yet played.
  Skill* CreateSkill(int id, int level = 1);
  Skill* GetSkill(int id);

 private:
  void GrantFirstSkill();
  void PlayFeverSkill();
};
