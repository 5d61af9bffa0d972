#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Tween.h"

namespace engine {
class Rect;
}

namespace ui {

// The iris that closes over one stage and opens on the next.
class UILoading : public engine::Component {
 public:
  static inline engine::Handle<UILoading> Current;

  engine::Handle<engine::Rect> Mask;   // the hole; its children cover all that lies outside it
  engine::Handle<engine::Node> Child;  // shown while the screen is covered

  void Describe(engine::Fields& f) override;

  // Closes the iris.
  void StartLoading(engine::Callback<> onCompleted);
  // Opens it.
  void EndLoading(engine::Callback<> onCompleted);

  void OnCreate() override;

 private:
  engine::Tween Resize(float from, float to, engine::Ease ease);
};

}  // namespace ui
