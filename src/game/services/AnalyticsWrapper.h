#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "tables/Enums.h"

// Reports the player's progress to the analytics service. A `from` is the source of a video request.
class AnalyticsWrapper : public engine::Component {
 public:
  bool NewUser = false;     // From the creation of the record until the first pause that is counted.
  bool IsAd = false;        // From a video request until a video is watched; a pause then is not the player leaving.
  float CheckPlayTime = 0;  // Real time at the login.

  void SignUp();
  void Login();
  void LoginFailed();
  void Rated();
  void CompletedTutorial();
  void TryPromotion(const std::string& from);
  void ViewPromotion(const std::string& from);
  void LearnSkill(int skillId);
  void LevelUp(int level);
  void EquipCostume(int coustumeId);
  void ClearStage(int stageId);
  void FailStage(int stageId);
  void CompleteConsume(int stageId, int id);
  void RewardBeginnerQuest(int day, table::QuestType type);
  // Tells, once, how long a new player played before leaving.
  void AppPause();

  void OnCreate() override;
};
