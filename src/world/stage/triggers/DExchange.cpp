/*
 * Lets the actor's icon animation time the cycle, then tries the trade in its callback. Stepping
 * off or running short by then ends the chain at no cost.
 */
#include "world/stage/triggers/DExchange.h"

#include "game/FrameworkEx.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/AExchanger.h"

namespace doing {

void DExchange::OnInit() {
  GetActor<actor::AExchanger>()->ExchangeAnimation({this, [this] {
                                                      Finish();
                                                      if (Exchange()) Doing<DExchange>();
                                                    }});
}

bool DExchange::Exchange() {
  actor::AExchanger& exchanger = *GetActor<actor::AExchanger>();
  const actor::ExchageData &input = exchanger.Input, &output = exchanger.Output;
  if (!exchanger.IsPress) return false;
  // With 25 held and an input of 10, two cycles trade; a third still plays its icons, then stops
  // here and leaves the 5.
  if (stage::Held(ItemCatetory::Currency, input.ItemId, input.ItemLevel) < input.ItemAmount) return false;
  exchanger.FeedbackAnimation();
  FrameworkEx::PlayAFX("Click");
  FrameworkEx::Inventory()->AddCurrency(output.ItemId, output.ItemLevel, output.ItemAmount);
  FrameworkEx::Inventory()->RemoveCurrency(input.ItemId, input.ItemLevel, input.ItemAmount);
  return true;
}

}  // namespace doing
