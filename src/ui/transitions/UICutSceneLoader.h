#pragma once

#include <string>
#include <string_view>

#include "framework/ui/UIObject.h"

namespace ui {

// Plays cut scenes under its node.
class UICutSceneLoader : public core::UIObject {
 public:
  engine::Handle<engine::Node> willDestory;  // a finished cut scene, destroyed on the next frame

  // `onFinished` is called once: when the cut scene ends, or at once when there is none at `path`.
  void ReadyAction(std::string_view path, bool autoDestory, engine::Callback<> onFinished);
  // Has the art of the cut scene at `path` made in the background, for a ReadyAction a while later.
  void OrderAhead(std::string_view path);

  void OnFrame() override;

 private:
  std::string orderedAhead_;
};

}  // namespace ui
