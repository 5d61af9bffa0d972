#include "ui/widgets/SlidingBar.h"

namespace ui {

void SlidingBar::OnOpen() {
  UIObject::OnOpen();
  Slide(awayY_, 0);
}

void SlidingBar::OnClose() {
  Slide(0, awayY_).OnComplete([this] { UIObject::OnClose(); });
}

// A closing that is still under way must not hide the bar after it has been opened again.
engine::Tween SlidingBar::Slide(float fromY, float toY) {
  slide_.Kill();
  GetNode()->SetLocalPosition({GetNode()->LocalPosition().x, fromY, 0});
  return slide_ = engine::Sequence(this).Append(engine::tween::LocalMove(GetNode(), {0, toY, 0}, 0.2f));
}

}  // namespace ui
