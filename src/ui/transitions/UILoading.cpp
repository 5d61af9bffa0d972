/*
 * Covers and uncovers the screen by tweening the size of Mask, with one shared instance that
 * outlives scene changes. StartLoading shrinks the hole from kOpenSize to 0 and then shows Child;
 * EndLoading hides Child and grows the hole back. The node is active only from the start of a
 * closing to the end of an opening, so the two are to be called in that order.
 */
#include "ui/transitions/UILoading.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"

namespace ui {
namespace {

const engine::Registered<UILoading> registered{"UILoading"};

constexpr float kOpenSize = 2048;
constexpr float kSeconds = 1;

}  // namespace

void UILoading::Describe(engine::Fields& f) {
  f("Mask", Mask);
  f("Child", Child);
}

void UILoading::OnCreate() {
  // A later scene may bring its own copy. The first one stays, and the copy removes itself before
  // it touches Current.
  if (Current) return GetNode()->Destroy();
  Current = this;
  GetNode()->KeepAcrossScenes();
  Mask->Size = engine::Vec2{0};
  GetNode()->SetActive(false);
}

void UILoading::StartLoading(engine::Callback<> onCompleted) {
  GetNode()->SetActive(true);
  Resize(kOpenSize, 0, engine::Ease::OutExpo).OnComplete([this, onCompleted = std::move(onCompleted)] {
    Child->SetActive(true);
    onCompleted();
  });
}

void UILoading::EndLoading(engine::Callback<> onCompleted) {
  Resize(0, kOpenSize, engine::Ease::InExpo).OnComplete([this, onCompleted = std::move(onCompleted)] {
    // Switched off before the callback: if that starts the next loading, the node it has just
    // activated must stay active.
    GetNode()->SetActive(false);
    onCompleted();
  });
}

// Child is hidden during both motions, and the size is set outright so that the motion starts from
// `from` whatever the last one left.
engine::Tween UILoading::Resize(float from, float to, engine::Ease ease) {
  Child->SetActive(false);
  Mask->Size = engine::Vec2{from};
  return engine::Sequence(this).Append(
      engine::tween::Field(Mask, &engine::Rect::Size, engine::Vec2{to}, kSeconds).With(ease));
}

}  // namespace ui
