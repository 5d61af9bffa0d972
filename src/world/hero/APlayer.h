#pragma once

#include "world/characters/ACharacter.h"

namespace controller {
class CPlayer;
}

namespace actor {

class AFeverGuage;
class AGetKey;
class AItemDetector;
class AItemGetter;
class ATriggerPresser;

// The hero's actor. It shows no damage flash: the HUD tells of wounds.
class APlayer final : public ACharacter {
 public:
  // Each of these five is authored, or else the first of its kind in the template.
  engine::Handle<AItemDetector> itemDetector;
  engine::Handle<AItemGetter> itemGetter;
  engine::Handle<ATriggerPresser> triggerPresser;
  engine::Handle<AGetKey> GetKey;
  engine::Handle<AFeverGuage> FeverGuage;

  engine::Handle<engine::Node> FeverReady;  // shown while time slows before a fever
  engine::Handle<engine::Node> Fever;       // shown during it
  engine::Handle<engine::Node> FeverEnd;    // switched on when it is over

  // The actor of the current hero, or null.
  static APlayer* Current();

  // Sizes the sensors by the hero's stats.
  void UpdateStats();
  // Switches one of the three fever nodes on or off.
  void ShowFeverNode(engine::Handle<engine::Node> APlayer::*node, bool shown);
  AItemGetter* GetItemGetter() const { return itemGetter; }
  AGetKey* GetGetKey() const { return GetKey; }

  void Describe(engine::Fields& f) override;
  void Bind(core::IController* controller) override;
  void SetVelocity(engine::Vec3 velocity) override;
  void Init() override;

 private:
  void OnAwake() override;
  void Listen(controller::CPlayer& hero);
  void HideFeverNodes();
  void Collapse();
  void KickUpDust(std::string_view path, float motionX) const;
};

}  // namespace actor
