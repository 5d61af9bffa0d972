#include "ui/transitions/UICutSceneLoader.h"

#include "engine/render/Screen.h"
#include "framework/pools/ResourceLoader.h"
#include "ui/transitions/UICutScene.h"

namespace ui {

const engine::Registered<UICutSceneLoader> registered{"UICutSceneLoader"};

void UICutSceneLoader::ReadyAction(std::string_view path, bool autoDestory, engine::Callback<> onFinished) {
  const engine::Node* source = core::ResourceLoader::Load(path);
  if (!source || !source->Get<UICutScene>()) return onFinished();
  // Later shots would otherwise be blurred as they appear. Art that was ordered ahead is on its way, and making all of
  // it here would hold up this frame for a tenth of a second.
  if (std::exchange(orderedAhead_, {}) != path) engine::Screen::Prewarm(*source);
  const engine::Handle<engine::Node> node = source->Clone(GetNode());
  node->Get<UICutScene>()->onFinish = {this, [this, node, autoDestory, onFinished = std::move(onFinished)] {
                                         onFinished();
                                         if (!autoDestory || !node) return;
                                         willDestory = node;
                                         node->SetActive(false);
                                       }};
}

void UICutSceneLoader::OrderAhead(std::string_view path) {
  const engine::Node* source = core::ResourceLoader::Load(path);
  if (!source || !source->Get<UICutScene>()) return;
  engine::Screen::OrderAhead(*source);
  orderedAhead_ = path;
}

void UICutSceneLoader::OnFrame() {
  if (engine::Node* node = std::exchange(willDestory, nullptr)) node->Destroy();
}

}  // namespace ui
