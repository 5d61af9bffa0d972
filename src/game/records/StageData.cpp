/*
 * Moves the player's record between stages and edits the parts of the current one. Clearing a
 * stage and restarting both end in MoveTo, which puts in a whole new Stage, while the setters
 * write a single field and then call the callback kept beside it.
 */
#include "game/records/StageData.h"

#include "framework/Math.h"
#include "framework/Shortcuts.h"
#include "tables/RowEx.h"

StageWrapper StageData::GetStage() const { return StageWrapper{user_.Stage.Pointer()}; }

StageWrapper StageData::StageClear() {
  const int next = core::Math::Add(user_.Stage->Id, 1);
  // If the table ends at stage 40, clearing 39 moves to 40; clearing 40 finds no row for 41 and
  // starts again at 1.
  return table::RowEx::GetRowStage(core::Shortcuts::Rows(), next).IsValid() ? MoveTo(next) : RestartChain();
}

StageWrapper StageData::RestartChain() { return MoveTo(Stage::kFirstId); }

StageWrapper StageData::MoveTo(int stageId) {
  // Only the id is given, so the start point listener of the old stage is not carried over either.
  user_.Stage = Stage{.Id = stageId};
  return GetStage();
}

StageWrapper StageData::SetStartPoint(int startPointId) {
  user_.Stage->StartPointId = startPointId;
  // The field is written first, so a listener that reads the record already sees the new
  // checkpoint.
  user_.Stage->OnUpdateStartPointId(startPointId);
  return GetStage();
}

TriggerWrapper StageData::GetTrigger(int triggerId) {
  return TriggerWrapper{FindOrAddRecord(user_.Stage->Triggers, triggerId)};
}

TriggerWrapper StageData::AddTriggerProgress(int triggerId, int add) {
  // Listeners get the new total, not the step: at progress 3, adding 2 calls them with 5.
  return SetTriggerProgress(triggerId, core::Math::Add(GetTrigger(triggerId).Progress(), add));
}

TriggerWrapper StageData::ResetTriggerProgress(int triggerId) { return SetTriggerProgress(triggerId, 0); }

TriggerWrapper StageData::SetTriggerProgress(int triggerId, int progress) {
  const auto trigger = FindOrAddRecord(user_.Stage->Triggers, triggerId);
  trigger->Progress = progress;
  trigger->OnUpdateProgress(progress);
  return TriggerWrapper{trigger};
}

TreasureCheshWrapper StageData::GetTreasureChest(int id) {
  return TreasureCheshWrapper{FindOrAddRecord(user_.Stage->TreasureChests, id)};
}
