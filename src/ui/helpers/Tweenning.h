#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace ui {

// Plays an authored tween each time it is enabled, and undoes it when it is disabled.
class Tweenning : public engine::Component {
 public:
  engine::Tween Sequence;
  float wait = 0;                             // seconds before it starts
  float duration = 1;                         // seconds
  engine::Ease ease = engine::Ease::OutQuad;  // by name

  void Describe(engine::Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnPlay(engine::Tween sequence) = 0;
  virtual void OnStop(engine::Tween sequence) = 0;
};

// Takes a sprite from one colour to another.
class TweenningColor : public Tweenning {
 public:
  engine::Color start;
  engine::Color end;
  engine::Handle<engine::SpriteRenderer> Renderer;  // by default the one on this node
  engine::Color Restore;

  void Describe(engine::Fields& f) override;
  void OnCreate() override;

 protected:
  void OnPlay(engine::Tween sequence) override;
  void OnStop(engine::Tween sequence) override;
};

// Takes its node from one size to another.
class TweenningScale : public Tweenning {
 public:
  float start = 1;
  float end = 2;
  engine::Vec3 Restore{1};

  void Describe(engine::Fields& f) override;

 protected:
  void OnPlay(engine::Tween sequence) override;
  void OnStop(engine::Tween sequence) override;
};

}  // namespace ui
