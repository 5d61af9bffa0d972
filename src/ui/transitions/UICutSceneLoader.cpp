#include "ui/transitions/UICutSceneLoader.h"

#include "engine/render/Screen.h"
#include "framework/pools/ResourceLoader.h"
#include "ui/transitions/UICutScene.h"

namespace ui {

const engine::Registered<UICutSceneLoader> registered{"UICutSceneLoader"};

void UICutSceneLoader::ReadyAction(std::string_view path, bool autoDestory, engine::Callback<> onFinished) {
  const engine::Node* source = core::ResourceLoader::Load(path);
  if (!source || !source->Get<UICutScene>()) return onFinished();
  // Later shots would otherwise be blurred as they appear.
  engine::Screen::Prewarm(*source);
  const engine::Handle<engine::Node> node = source->Clone(GetNode());
  node->Get<UICutScene>()->onFinish = {this, [this, node, autoDestory, onFinished = std::move(onFinished)] {
                                         onFinished();
                                         if (!autoDestory || !node) return;
                                         willDestory = node;
                                         node->SetActive(false);
                                       }};
}

void UICutSceneLoader::OnFrame() {
  if (engine::Node* node = std::exchange(willDestory, nullptr)) node->Destroy();
}

}  // namespace ui
