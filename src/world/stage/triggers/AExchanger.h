#pragma once

#include "engine/tasks/Task.h"
#include "world/stage/triggers/ATrigger.h"

namespace ui {
class UIExchange;
}  // namespace ui

namespace actor {

class APoint;

// One side of a trade.
struct ExchageData {
  int ItemId = 0;  // a currency
  int ItemLevel = 0;
  int ItemAmount = 0;            // for each cycle
  engine::Handle<APoint> Point;  // where this side's icons fly to, or from

  void Describe(engine::Fields& f);
};

// Trades one currency for another, cycle after cycle, while the hero stands on it. It never completes.
class AExchanger final : public ATrigger {
 public:
  ExchageData Input;        // what the hero pays
  ExchageData Output;       // what the hero gets
  float TickPerSec = 0.2f;  // the length of one cycle, in seconds

  void Describe(engine::Fields& f) override;

  // The icons of one cycle; `completed` is called at its end.
  engine::Task ExchangeAnimation(engine::Callback<> completed);

  void Play() override;
  void Stop() override;
  void OnPush(bool push) override;
  void OnUpdate(float) override {}  // standing on it fills no gauge

 private:
  engine::Task FlyIcons(const ExchageData* side);

  engine::Handle<ui::UIExchange> UI;
};

}  // namespace actor
