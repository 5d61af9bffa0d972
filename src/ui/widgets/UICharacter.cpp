/*
 * Borrows a character model from the asset pool and stands it under this node, facing left.
 * LoadCharacter gives back the former model through Clear first, so one is held at a time.
 */
#include "ui/widgets/UICharacter.h"

#include "framework/Shortcuts.h"
#include "framework/pools/AssetFactory.h"
#include "world/characters/AModel.h"

namespace ui {

const engine::Registered<UICharacter> registered{"UICharacter"};

void UICharacter::LoadCharacter(std::string_view path, const engine::Callback<bool, actor::AModel*>& completed) {
  Clear();
  if (core::AssetFactory* factory = core::Shortcuts::AssetFactory()) Model = factory->Alloc<actor::AModel>(path);
  if (Model) {
    engine::Node* node = Model->GetNode();
    node->SetParent(GetNode());
    node->SetLocalPosition(engine::Vec3(0));
    node->SetLocalScale(engine::Vec3(1));
    Model->LookLeft();
    Model->SetUpdateModeUnscaledTime();  // popups pause the game
  }
  // Called before LoadCharacter returns, also when there is no factory; the old model is gone by
  // then either way.
  completed(Model != nullptr, Model);
}

void UICharacter::Clear() {
  actor::AModel* model = std::exchange(Model, nullptr);
  if (!model) return;
  // The model goes back to a pool, and its next user must not get one that runs on through a
  // pause.
  model->SetUpdateModeNormal();
  model->RestoreSelf();
}

}  // namespace ui
