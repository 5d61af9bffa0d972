#pragma once

#include "world/skills/DPlayerSkill.h"

// An attack skill goes round these for ever: search, wind up, fire, cool down.
namespace doing {

class DPlayerSearchMonster final : public DPlayerSkill {
  void OnDoing(float deltatime) override;
};

class DPlayerSkillUse final : public DPlayerSkill {
 public:
  float Wait = 0;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

class DPlayerSkillFire final : public DPlayerSkill {
  void OnInit() override;
};

class DPlayerSkillCooltime final : public DPlayerSkill {
 public:
  float Wait = 0;

 private:
  void OnInit() override { Wait = row.CooltimeSec(); }
  void OnDoing(float deltatime) override;
};

// The short gap after one skill in which no other fires, so that they don't all go off as one.
class DPlayerSkillDelay final : public DPlayerSkill {
 public:
  float Wait = 0;

 private:
  void OnInit() override { Wait = 0.2f; }
  void OnDoing(float deltatime) override;
};

}  // namespace doing
