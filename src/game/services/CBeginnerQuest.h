#pragma once

#include <string>

#include "framework/ControllerObject.h"
#include "tables/Enums.h"

namespace controller {

// The beginner quests: a view over the counters and the quest day, which live in the preferences store.
class CBeginnerQuest : public core::ControllerObject {
 public:
  // That of the current dungeon scene, or null.
  static CBeginnerQuest* Current();

  // Each of these counts one more.
  void OpenChest();
  void KillMonster();
  void ViewAd();
  void CoffeeTime();
  // Each of these keeps the highest value it was given.
  void Levelup(int nowLevel);
  void LearnSkill(int totalSkillLevel);
  void StageClear(int stageId);

  // Opens the next quest day, on the first call ever and on the first call of each later calendar day.
  void Login();
  int GetDay() const { return GetRecord(table::QuestType::Login); }
  int GetRecord(table::QuestType type) const;

  bool IsClear(int day, table::QuestType type) const;
  static std::string GetRewardKey(int day, table::QuestType type);
  bool IsRewared(int day, table::QuestType type) const;
  // Pays a quest that is clear, once.
  bool Reward(int day, table::QuestType type);

 private:
  void KeepHighest(table::QuestType type, int value);
};

}  // namespace controller
