#pragma once

#include "world/stage/triggers/ATrigger.h"

namespace ui {
class UIConsumer;
}  // namespace ui

namespace actor {

// Marks where a deposit point's icons land.
class AConsumeTarget final : public core::ActorObject {
 public:
  engine::Vec3 Position() const { return GetPosition(); }
};

// A deposit point: it takes a currency from the hero who stands on it, and completes when it has enough.
class AConsumer final : public ATrigger {
 public:
  int ItemId = 1;  // the currency asked for
  int ItemLevel = 1;
  int Requirement = 100;   // how much of it
  int OneTickConsume = 2;  // the most that one deposit takes

  void Describe(engine::Fields& f) override;

  int GetItemId() const { return ItemId; }
  int GetItemLevel() const { return ItemLevel; }

  void SetProgress(int progress);
  // Throws an icon from the hero to the target.
  void ConsumeAnimation(engine::Callback<> completed);

  void SetComplete(bool completed) override;
  void Play() override;
  void Stop() override;
  void OnUpdate(float) override {}  // standing on it fills no gauge
  void OnEnable() override { ShowCounter(true); }
  void OnDisable() override { ShowCounter(false); }

 private:
  void OnAwake() override;
  void ShowCounter(bool show);

  engine::Handle<ui::UIConsumer> UI;
  engine::Handle<AConsumeTarget> ConsumeTarget;
};

}  // namespace actor
