#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Plays a "video" that is authored as a subtree with looping animators and particles.
class VideoPlayer final : public Component {
 public:
  Handle<Node> Clip;  // That subtree, inactive until played.

  void Describe(Fields& f) override;

  // From the start, unless it is playing.
  void Play();
  // The picture goes too.
  void Stop();
  bool IsPlaying() const;
};

}  // namespace engine
