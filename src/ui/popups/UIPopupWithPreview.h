#pragma once

#include "ui/popups/UIPopupEx.h"

namespace actor {
class AModel;
}  // namespace actor

namespace engine {
class Button;
}  // namespace engine

namespace ui {

class UICharacter;
class UICostumeGuage;

// What the wardrobe, the hero popup and the quests share: a costume's model that talks, and a gauge toward a prize.
class UIPopupWithPreview : public UIPopupEx {
 public:
  engine::Handle<engine::Button> button_model;   // over the model; a tap makes it attack
  engine::Handle<ui::UICharacter> UICharacter;   // holds the model; when left out, the UI's first one
  engine::Handle<engine::Node> ConraturationFX;  // plays whenever it is activated
  engine::Handle<UICostumeGuage> CostumeGuage;
  engine::Lease<actor::AModel> UIPlayer;

  bool CanNotUserClose() const override { return false; }
  virtual void Conraturation();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnClose() override;

 protected:
  // Loads the costume's model, which says one of its lines.
  void ShowCostume(int costumeId);
  void PreviewAttack();

 private:
  void Speak(int costumeId);
};

}  // namespace ui
