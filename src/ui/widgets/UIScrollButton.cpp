#include "ui/widgets/UIScrollButton.h"

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UIScrollButton> registered{"UIScrollButton"};

void UIScrollButton::Describe(engine::Fields& f) {
  f("View", View);
  f("Distance", Distance);
}

void UIScrollButton::OnCreate() {
  UIObjectEx::AddListener(GetNode()->Get<engine::Button>(), [this] { Scroll(); });
}

void UIScrollButton::Scroll() {
  scroll_.Complete();
  scroll_ = engine::Sequence(this).Unscaled().Append(engine::tween::Value(
      View, [this] { return View->Offset(); }, [this](float offset) { View->ScrollTo(offset); },
      View->Offset() + Distance, 0.25f));
}

}  // namespace ui
