#pragma once

#include "game/records/ContentWarapper.h"
#include "world/skills/DSkillLearn.h"

namespace doing {

// Keeps the reduce button away for a minute of play after a cut.
class DSkillLearningReduceWait : public core::DoingObjectEx {
 public:
  static constexpr float kSeconds = 60;
  float Wait = kSeconds;

 protected:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

// Shows the learning timer run down, and lets the player cut it a few times.
class DSkillLearning : public DSkillLearn {
 public:
  // What a cut takes off. It only ever moves on down this list.
  enum class Cut { Share = 1, Minutes = 2, AllThatRemains = 3 };
  // The total of skill levels from which cuts are offered.
  static constexpr int kFirstCutLevel = 7;

  ContentWarapper Learning;
  engine::Handle<ui::UIContentProgress> UIContentProgress;
  engine::Handle<ui::UITimeReduce> UITimeReduce;
  Cut ReduceType = Cut::Share;
  int MinReduce = 600;      // seconds
  float ReduceRate = 0.1f;  // of the whole duration
  int MaxReduceCount = 5;
  engine::Lease<DSkillLearningReduceWait> DWait;

 protected:
  void OnInit() override;
  void OnDoing(float deltatime) override;

 private:
  int CutsLeft() const { return MaxReduceCount - Learning.ReduceCount(); }
  float Share() const { return ReduceRate * static_cast<float>(Learning.DurationSec()); }
  void UpdateReduceType();
  void WithdrawButton();
  void AskForCut();
  void PayCut();
};

// The bar's flourish when the time is up.
class DSkillLearningPreComplete : public DSkillLearn {
 protected:
  void OnInit() override;
};

class DSkillLearnCompleted : public DSkillLearn {
 protected:
  void OnInit() override;
};

}  // namespace doing
