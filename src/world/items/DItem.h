#pragma once

#include "framework/DoingObjectEx.h"

namespace actor {
class AItem;
}  // namespace actor

namespace controller {
class CItem;
}  // namespace controller

namespace doing {

// The states of a pickup, in their order.
class DItem : public core::DoingObjectEx {
 protected:
  void OnInit() override;

  engine::Handle<actor::AItem> AItem;
  engine::Handle<controller::CItem> CItem;
};

class DItemAppear final : public DItem {
 public:
  DItemAppear* SetUp(engine::Vec3 appearOffset);

 private:
  void OnInit() override;
  engine::Vec3 AppearOffset{0};
};

// Lies there until it is drawn in, or its time is up.
class DItemIdle final : public DItem {
  static constexpr float kLifeSeconds = 30;

  void OnInit() override;
  void OnDoing(float deltatime) override;
  float Wait = kLifeSeconds;
};

// Jumps up.
class DItemAbserbReady final : public DItem {
  void OnInit() override;
};

// Flies to its target and then rides on it. Only the hero's touch ends this.
class DItemAbserb final : public DItem {
  void OnInit() override;
  void OnDoing(float deltatime) override;
  engine::Vec3 Goal() const;

  float t = 0;
  float speed = 1;  // the seconds that the flight takes
  engine::Vec3 startPos{0};
};

}  // namespace doing
