#pragma once

#include "game/records/StageWrapper.h"

// The player's progress in the current stage. It changes the record in memory and saves nothing.
class StageData {
 public:
  explicit StageData(User& user) : user_(user) {}

  StageWrapper GetStage() const;
  // On to the next stage, or to the first after the last. Checkpoint, triggers and chests start afresh.
  StageWrapper StageClear();
  // Afresh in the first stage: the way out for a record whose stage the game does not have.
  StageWrapper RestartChain();
  StageWrapper SetStartPoint(int startPointId);

  // Each of these adds a missing record first: a trigger at 0, a chest that can be opened at once.
  TriggerWrapper GetTrigger(int triggerId);
  TriggerWrapper AddTriggerProgress(int triggerId, int add);
  TriggerWrapper ResetTriggerProgress(int triggerId);
  TreasureCheshWrapper GetTreasureChest(int id);

 private:
  StageWrapper MoveTo(int stageId);
  TriggerWrapper SetTriggerProgress(int triggerId, int progress);

  User& user_;
};
