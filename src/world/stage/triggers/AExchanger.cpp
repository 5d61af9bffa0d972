/*
 * Shows the two sides of an exchange and flies icons between the hero and the exchanger. Stepping
 * on or off starts or ends the exchange in the controller. ExchangeAnimation sends both streams of
 * icons off together and reports completion after one tick; it moves no items itself.
 */
#include "world/stage/triggers/AExchanger.h"

#include "engine/base/Fields.h"
#include "framework/ui/UIRoot.h"
#include "ui/hud/UIExchange.h"
#include "world/characters/APoint.h"
#include "world/items/AItemTransaction.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/CExchanger.h"

namespace actor {
namespace {

const engine::Registered<AExchanger> registered{"AExchanger"};

void Show(ui::UIExchangeIcon* icon, const ExchageData& side) {
  if (icon) icon->SetIcon(stage::CurrencyIcon(side.ItemId, side.ItemLevel))->SetCount(side.ItemAmount);
}

}  // namespace

void ExchageData::Describe(engine::Fields& f) {
  f("ItemId", ItemId);
  f("ItemLevel", ItemLevel);
  f("ItemAmount", ItemAmount);
  f("Point", Point);
}

void AExchanger::Describe(engine::Fields& f) {
  ATrigger::Describe(f);
  f("Input", Input);
  f("Output", Output);
  f("TickPerSec", TickPerSec);
}

void AExchanger::Play() {
  UI = UIRoot()->AllocUIGame<ui::UIExchange>();
  if (!UI) return;
  Pin(*UI);
  Show(UI->GetInputUI(), Input);
  Show(UI->GetOutputUI(), Output);
}

void AExchanger::Stop() {
  if (UI) UI->RestoreSelf();
  UI = nullptr;
}

void AExchanger::OnPush(bool push) {
  ATrigger::OnPush(push);
  // The base handles the push first; without this controller nothing more happens.
  if (auto* exchanger = GetController<controller::CExchanger>())
    push ? exchanger->StartExchange() : exchanger->EndExchange();
}

engine::Task AExchanger::ExchangeAnimation(engine::Callback<> completed) {
  // Neither flight is awaited, so both run during the same tick. The callback depends on the wait
  // alone, and comes even if no icon could be taken.
  FlyIcons(&Input);
  FlyIcons(&Output);
  co_await engine::Seconds(TickPerSec);
  completed();
}

engine::Task AExchanger::FlyIcons(const ExchageData* side) {
  // The hero is looked up again for each icon, since it may be gone after a wait. An amount of 0
  // never enters the loop, so the division below cannot meet it.
  for (int i = 0; i < side->ItemAmount && Player(); ++i) {
    AItemTransaction* icon = AItemTransaction::Take(stage::CurrencyIcon(side->ItemId, side->ItemLevel));
    if (!icon) co_return;
    // TickPerSec is used as the seconds for one exchange: 1 second and 4 items send an icon every
    // 0.25 seconds.
    const float interval = TickPerSec / static_cast<float>(side->ItemAmount);
    const engine::Vec3 point = side->Point ? side->Point->GetPosition() : GetPosition();
    // The address tells the direction, so callers must pass the member itself and not a copy.
    if (side == &Input)
      icon->ExchangeInputAniamtion(Player()->Position(), point, interval, {});
    else
      icon->ExchangeOutputAniamtion(point, Player()->Position(), interval, {});
    co_await engine::Seconds(interval);
  }
}

}  // namespace actor
