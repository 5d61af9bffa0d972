#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/Motions.h"

namespace engine {

class Timeline;

// A sequence of motions, pauses and calls. It starts by itself with the next tween step of the frame loop:
//
//   flight = engine::Sequence(this)
//                .Append(tween::Move(node, to, 0.5f).With(Ease::OutCubic))
//                .Join(tween::Scale(node, Vec3(0.2f), 0.5f))
//                .OnComplete([this] { Land(); });
//
// The Tween is only a name for it: keep it or not. Once the sequence is over, every operation does nothing.
// It ends silently with its owner's use. Its callbacks may start, kill or complete any tween, their own included,
// and are stored without allocating when they capture at most two pointers.
class Tween {
 public:
  static constexpr int kForever = -1;

  // After all that is there already.
  Tween Append(Motion motion) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;
  // Starting together with what was appended last.
  Tween Join(Motion motion) const;

  // A wait before the start, which loops don't repeat.
  Tween Delay(float seconds) const;
  // Eases the time of the sequence as a whole, on top of each motion's own ease.
  Tween With(Ease ease) const;
  // How often it plays in all. Each time, the motions start from where they started the first time.
  Tween Loops(int count = kForever) const;
  // Runs whatever the time scale.
  Tween Unscaled() const;
  // By then the tween is no longer active.
  Tween OnComplete(std::function<void()> callback) const;

  // Neither complete nor killed, and its owner is still there.
  bool IsActive() const { return Find() != nullptr; }
  // Leaves everything as it is now; no callback runs.
  void Kill() const;
  // Goes to the end at once, with the callbacks.
  void Complete() const;
  void Pause(bool pause = true) const;

 private:
  friend Tween Sequence(Owner owner);
  Timeline* Find() const;
  template <class Change>
  Tween Changed(Change change) const;

  uint32_t index_ = 0;
  uint32_t serial_ = 0;
};

// A new, empty sequence on scaled time.
Tween Sequence(Owner owner);

// The scheduler's side.
class Tweens {
 public:
  static void Step();
  static void KillAll();
  static size_t Count();
};

}  // namespace engine
