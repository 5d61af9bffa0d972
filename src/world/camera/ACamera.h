#pragma once

#include <deque>

#include "engine/tasks/Tween.h"
#include "framework/BaseCamera.h"

namespace actor {

// The dungeon's camera and its effects, which all run on unscaled time. Following the hero moves this actor's node;
// the effects move the node of the camera itself, which lies below it.
class ACamera final : public core::BaseCamera {
 public:
  engine::Tween SequenceShake;
  engine::Tween SequenceZoom;
  engine::Handle<engine::Node> Tr;
  engine::Vec3 InitPos{0};
  float InitSize = 5.76f;

  // The current world's camera, or null.
  static ACamera* Current();

  void Shake(float strength);
  // A new zoom replaces the running one, whose completion then never comes.
  void ZoomIn(engine::Callback<> complated = {});
  void ZoomOut(engine::Callback<> complated = {});
  // Ends the shake and the zoom, without completing them.
  void Reset();

  // Pauses the game, goes to look at `target` for `waitSec`, and comes back.
  // A focus that is asked for during another waits for its turn.
  void Focus(engine::Vec3 target, float waitSec, engine::Callback<> arrived = {}, engine::Callback<> completed = {});
  // Each holds one count of the pause: the one being shown and those waiting their turn.
  size_t FocusCount() const { return sights_.size(); }

 private:
  struct Sight {
    engine::Vec2 Target;
    float WaitSec;
    engine::Callback<> Arrived;
    engine::Callback<> Completed;
  };

  void OnAwake() override;
  // A tween of one of the members that Place goes by.
  template <auto Part, class T>
  engine::Motion Shift(T to, float seconds);
  void StopShake();
  void Zoom(float size, engine::Callback<> completed);
  void StartFocus();
  void EndFocus();
  void Place();

  engine::Callback<> onZoomed_;
  engine::Vec2 shake_{0};
  std::deque<Sight> sights_;  // the first is being shown
  float focus_ = 0;           // 0 at home, 1 on the sight
};

}  // namespace actor
