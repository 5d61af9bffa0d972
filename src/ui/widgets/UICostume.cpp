/*
 * Fills in one costume's cell; the setters return the cell so that calls can be chained.
 */
#include "ui/widgets/UICostume.h"

#include "engine/base/Fields.h"
#include "ui/widgets/UIItem.h"

namespace ui {

const engine::Registered<UICostume> registered{"UICostume"};

void UICostume::Describe(engine::Fields& f) {
  f("Item", Item);
  f("Equiped", Equiped);
  f("Stars", Stars);
}

UICostume* UICostume::SetCostumeId(int id) {
  CostumeId = id;
  return this;
}

UICostume* UICostume::SetEquiped(bool equip) {
  Equiped->SetActive(equip);
  return this;
}

// Grade 2 lights the first two stars; zero or less lights none.
UICostume* UICostume::SetStar(int grade) {
  ShowStars(Stars, grade);
  return this;
}

}  // namespace ui
