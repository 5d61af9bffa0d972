/*
 * Moves currency from the hero into a deposit point, a portion at a time. The waiting doing checks
 * the point at each tick and hands over to the spending one, which makes a deposit and hands back.
 * What has been paid is kept in the stage record, so the doings can be replaced freely between
 * deposits.
 */
#include "world/stage/triggers/DConsumer.h"

#include <algorithm>

#include "game/FrameworkEx.h"
#include "game/GameFramework.h"
#include "game/services/AnalyticsWrapper.h"
#include "ui/hud/UICombat.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/AConsumer.h"

namespace doing {
namespace {

// With 10 a tick and 7 held this gives 7; with nothing held it gives 0, and no deposit starts.
int Payable(const actor::AConsumer& consumer) {
  return std::min(consumer.OneTickConsume, stage::Held(ItemCatetory::Currency, consumer.ItemId, consumer.ItemLevel));
}

void ShowStageProgress() {
  if (ui::UICombat::Current && stage::Current())
    ui::UICombat::Current->SetProgress(stage::Current()->GetAllConsumerProgress());
}

void Deposit(actor::AConsumer& consumer, int amount) {
  StageData& record = *FrameworkEx::StageData();
  // Booked before the check against Requirement, so that the deposit which fills the point is the
  // one reported.
  record.AddTriggerProgress(consumer.Id, amount);
  FrameworkEx::Inventory()->RemoveCurrency(consumer.ItemId, consumer.ItemLevel, amount);
  consumer.FeedbackAnimation();
  if (consumer.SavedProgress() >= consumer.Requirement)
    FrameworkEx::GameFramework()->Analytics->CompleteConsume(record.GetStage().Id(), consumer.ItemId);
  FrameworkEx::PlayAFX("Click");
  consumer.ConsumeAnimation({&consumer, ShowStageProgress});
}

}  // namespace

void DConsumerWait::OnDoing(float deltatime) {
  wait -= deltatime;
  if (wait > 0) return;
  // The overshoot is dropped: a frame of 0.35 seconds makes one check, not three.
  wait = kTick;

  actor::AConsumer& consumer = *GetActor<actor::AConsumer>();
  if (consumer.SavedProgress() < consumer.Requirement) {
    if (consumer.IsPress && Payable(consumer) > 0) FinishAndDoing<DConsumerSpend>();
    return;
  }
  consumer.SetComplete(true);
  // After a restart or a long frame this tick is the first to see it full; a looping point must outlive that.
  if (consumer.Loop) return;
  Finish();
  if (consumer.IsPress) FrameworkEx::PlayAFX("Click");
  FrameworkEx::GameFramework()->Save();
}

void DConsumerSpend::OnInit() {
  actor::AConsumer& consumer = *GetActor<actor::AConsumer>();
  // The purse is read again here, and if it has been emptied since the wait checked it, this goes
  // back to waiting without a deposit.
  if (const int amount = Payable(consumer); amount > 0) Deposit(consumer, amount);
  FinishAndDoing<DConsumerWait>();
}

}  // namespace doing
