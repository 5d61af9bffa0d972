/*
 * Shows what a deposit point asks for and how much it has received. Play takes a counter from the
 * UI and starts DConsumerWait on the controller. Changes of progress come in through the callback
 * on Data and go to gauge and counter alike. Stop gives the counter back, and the other methods
 * then do without it.
 */
#include "world/stage/triggers/AConsumer.h"

#include "engine/base/Fields.h"
#include "framework/Math.h"
#include "framework/ui/UIRoot.h"
#include "ui/hud/UIConsumer.h"
#include "world/items/AItemTransaction.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/DConsumer.h"

namespace actor {
namespace {

const engine::Registered<AConsumer> consumer{"AConsumer"};
const engine::Registered<AConsumeTarget> consumeTarget{"AConsumeTarget"};

constexpr float kThrowHeight = 2;
constexpr float kThrowSeconds = 0.3f;

}  // namespace

void AConsumer::Describe(engine::Fields& f) {
  ATrigger::Describe(f);
  f("ItemId", ItemId);
  f("ItemLevel", ItemLevel);
  f("Requirement", Requirement);
  f("OneTickConsume", OneTickConsume);
}

void AConsumer::OnAwake() {
  ATrigger::OnAwake();
  // Inactive children are included, so a target that is hidden at this moment is still found.
  ConsumeTarget = GetNode()->GetInChildren<AConsumeTarget>(engine::Inactive::Include);
  Data.SetOnUpdateProgress({engine::Owner::Lasting(this), [this](int progress) { SetProgress(progress); }});
}

void AConsumer::Play() {
  UI = UIRoot()->AllocUIGame<ui::UIConsumer>();
  // Starts from the saved progress, so what was already paid shows at once.
  if (UI) UI->SetTotal(Requirement)->SetProgress(SavedProgress())->SetIcon(stage::CurrencyIcon(ItemId, ItemLevel));
  if (UI) Pin(*UI);
  // OnEnable may have run before there was a counter, so its visibility is set here as well.
  ShowCounter(IsLive());
  Controller->Doing<doing::DConsumerWait>();
}

void AConsumer::Stop() {
  if (UI) UI->RestoreSelf();
  UI = nullptr;
}

void AConsumer::ShowCounter(bool show) {
  if (UI) UI->GetNode()->SetActive(show);
}

void AConsumer::SetProgress(int progress) {
  OnSetGauage(core::Math::Ratio(progress, Requirement));
  if (UI) UI->SetProgress(progress);
}

void AConsumer::SetComplete(bool completed) {
  ATrigger::SetComplete(completed);
  // A looping point keeps its counter for the next round.
  if (!Loop) Stop();
}

void AConsumer::ConsumeAnimation(engine::Callback<> completed) {
  AItemTransaction* icon = Player() ? AItemTransaction::Take(stage::CurrencyIcon(ItemId, ItemLevel)) : nullptr;
  // Without a hero or an icon the callback still runs, so whoever waits for the throw is not left
  // hanging.
  if (!icon) return completed();
  const engine::Vec3 target = ConsumeTarget ? ConsumeTarget->Position() : GetPosition();
  icon->ConsumAnimation(Player()->Position(), target, kThrowHeight, kThrowSeconds, std::move(completed));
}

}  // namespace actor
