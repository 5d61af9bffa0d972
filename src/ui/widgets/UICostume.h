#pragma once

#include "framework/ui/UIObject.h"
#include "ui/widgets/Stars.h"

namespace ui {

class UIItem;

// One costume on the wardrobe's rack.
class UICostume : public core::UIObject {
 public:
  int CostumeId = 0;
  engine::Handle<UIItem> Item;
  engine::Handle<engine::Node> Equiped;  // the mark on the costume that is worn
  StarRow Stars;                         // the grade

  UIItem* GetUIItem() const { return Item; }
  UICostume* SetCostumeId(int id);
  UICostume* SetEquiped(bool equip);
  UICostume* SetStar(int grade);

  void Describe(engine::Fields& f) override;
  void OnCreate() override { SetEquiped(false); }
};

}  // namespace ui
