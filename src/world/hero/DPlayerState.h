#pragma once

#include "world/hero/CloseUp.h"
#include "world/hero/DPlayer.h"

namespace doing {

// The fever cycle: normal, ready, fever, and normal again. The hero runs one of them at a time.
class DPlayerState : public DPlayer {
 public:
  int MaxProgress = 5;
  int Progress = 0;

  DPlayerState* SetUp(int progress);

 protected:
  void OnInit() override { MaxProgress = Hero().GetFeverMaxProgress(); }
  void Show(engine::Handle<engine::Node> actor::APlayer::*look, bool shown) const;
};

// Hits fill the gauge, and time drains it.
class DNormalState final : public DPlayerState {
 public:
  float Tick = 0;  // since the last drain

  void AddProgress(int add);

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

// The close-up before a fever.
class DFeverReadyState final : public DPlayerState {
 public:
  void StartFever();
  void Restore() override;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;

  CloseUp closeUp_;
};

class DFeverState final : public DPlayerState {
 public:
  float Duration = 10;

  void Restore() override;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

}  // namespace doing
