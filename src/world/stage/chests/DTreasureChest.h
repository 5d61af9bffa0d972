#pragma once

#include "framework/DoingObjectEx.h"
#include "world/stage/chests/ATreasureChest.h"

namespace ui {
class UIPopupTreasureChest;
}  // namespace ui

namespace doing {

// The states of a chest, in the order of their cycle.
class DTreasureChest : public core::DoingObjectEx {
 protected:
  actor::ATreasureChest& Chest() const { return *GetActor<actor::ATreasureChest>(); }
  bool OpensWithin(int seconds) const;
};

class DTreasureChestClose final : public DTreasureChest {
  void OnInit() override { Chest().CloseChest(); }
  void OnDoing(float deltatime) override;
};

class DTreasureChestSoon final : public DTreasureChest {
  void OnInit() override { Chest().SoonOpenChest(); }
  void OnDoing(float deltatime) override;
};

class DTreasureChestCanOpen final : public DTreasureChest {
  void OnInit() override { Chest().CanOpenChest(); }
  void OnDoing(float deltatime) override;
};

// Lasts until the player has chosen a reward.
class DTreasureChestOpen final : public DTreasureChest {
  void OnInit() override;
  void OfferRewards();
  void ChooseReward();
  void ChooseDonation();
  void Grant(int amount, int split);
  int DonationAmount() const;

  engine::Handle<ui::UIPopupTreasureChest> popup_;
};

}  // namespace doing
