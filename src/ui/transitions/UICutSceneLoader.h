#pragma once

#include <string_view>

#include "framework/ui/UIObject.h"

namespace ui {

// Plays cut scenes under its node.
class UICutSceneLoader : public core::UIObject {
 public:
  engine::Handle<engine::Node> willDestory;  // a finished cut scene, destroyed on the next frame

  // `onFinished` is called once: when the cut scene ends, or at once when there is none at `path`.
  void ReadyAction(std::string_view path, bool autoDestory, engine::Callback<> onFinished);

  void OnFrame() override;
};

}  // namespace ui
