#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

// Plays one clip. Its state follows the engine's real time and not the sound device, so the game behaves the same with
// no device and on the virtual clock. Of the looping and the long clips, only the one started last is heard.
class AudioSource : public Component {
 public:
  std::string Clip;   // Resource path of an Ogg Vorbis file: "Audio/Click" is content/Audio/Click.ogg.
  float Volume = 1;   // 0 to 1.
  bool Loop = false;  // Read by Play, like Clip and Volume.

  void Describe(Fields& f) override;

  // Goes on from Position(), so it resumes after Pause; a clip that has ended starts again. Nothing while playing.
  void Play();
  void Pause();
  // Also rewinds. Deactivating the node stops the source too.
  void Stop();
  bool IsPlaying() const;

  // Seconds into the clip.
  float Position() const;
  void SetPosition(float seconds);

  void OnDisable() override;

 private:
  double Elapsed() const;

  bool running_ = false;
  bool looping_ = false;
  double length_ = 0;
  double offset_ = 0;     // The position at startedAt_, or the one held while not running.
  double startedAt_ = 0;  // Real time.
  int voice_ = 0;
};

}  // namespace engine
