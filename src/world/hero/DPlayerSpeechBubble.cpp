/*
 * Makes the hero speak from time to time, choosing the line by what the player could do next. When
 * the wait runs out, the doing replaces itself with a new one and then speaks. A hint about the
 * deposit point in use comes first, then the badges, and last the line of the stage.
 */
#include "world/hero/DPlayerSpeechBubble.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/RedDot.h"
#include "tables/RowEx.h"
#include "world/stage/CStage.h"
#include "world/stage/triggers/AConsumer.h"

namespace doing {
namespace {

using table::SpeechType;

// The ids of the Notify lines.
constexpr int kCanLevelUp = 1;
constexpr int kCanWinCostume = 4;
constexpr int kPocketsFull = 5;
constexpr int kEnoughToPay = 6;

table::RowSpeechBubble Line(SpeechType type, int id) {
  return table::RowEx::GetRowSpeechBubble(FrameworkEx::Rows(), type, id);
}

// Nothing when there is nothing to say of the deposit point; a silence when its currency is unknown.
std::optional<table::RowSpeechBubble> DepositHint(const actor::AConsumer& deposit) {
  const ItemWrapper currency = FrameworkEx::Inventory()->GetCurrency(deposit.ItemId, deposit.ItemLevel);
  if (currency.IsInvalid()) {
    engine::Log::Error("Unknown Consumer From Speech");
    return table::RowSpeechBubble{};
  }
  // Full pockets are checked first, so this line wins even when the amount would also cover the
  // deposit.
  if (currency.Amount() == currency.MaxAmount()) return Line(SpeechType::Notify, kPocketsFull);
  const int paid = FrameworkEx::StageData()->GetTrigger(deposit.Id).Progress();
  // What was paid earlier counts: with 30 paid and 20 in hand, a requirement of 50 is met.
  if (core::Math::Add(paid, currency.Amount()) >= deposit.Requirement) return Line(SpeechType::Notify, kEnoughToPay);
  return std::nullopt;
}

table::RowSpeechBubble ChooseLine(const scene::SceneDungeon& dungeon) {
  // An empty row from DepositHint is still a value, so it is returned and the badges aren't asked.
  // Only nullopt goes on to them.
  if (const actor::AConsumer* deposit = dungeon.CStage ? dungeon.CStage->GetNowConsumer() : nullptr)
    if (const auto hint = DepositHint(*deposit)) return *hint;
  const RedDot& badges = *FrameworkEx::GameFramework()->RedDot;
  if (badges.IsActive("levelup")) return Line(SpeechType::Notify, kCanLevelUp);
  if (badges.IsActive("donation.costume")) return Line(SpeechType::Notify, kCanWinCostume);
  return Line(SpeechType::Stage, dungeon.RowStage.Id);
}

}  // namespace

void DPlayerSpeechBubble::WaitReset() { Wait = engine::Random::Float(30, 40); }

void DPlayerSpeechBubble::OnDoing(float deltatime) {
  Wait -= deltatime;
  if (Wait > 0) return;
  // The successor is started before the checks below, so the chatter goes on even when there is no
  // dungeon or user now. It draws its own wait in OnInit.
  FinishAndDoing<DPlayerSpeechBubble>();
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  if (dungeon && FrameworkEx::HasUser()) Hero().Speech(ChooseLine(*dungeon));
}

}  // namespace doing
