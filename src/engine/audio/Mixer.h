#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/platform/SdlSubsystem.h"

namespace engine {

// The sound device. Short clips are decoded ahead and share a fixed number of channels; a looping or long clip is
// decoded as it plays, one at a time. Until it is opened, and when there is no device, every call does nothing.
class Mixer {
 public:
  ~Mixer();

  bool Open();
  // Decodes a short clip now rather than at its first start.
  void Prepare(const AudioClip& clip);
  // Returns the voice for Stop, or 0 when nothing sounds. A voice may be taken away for a newer one at any time.
  int Start(const AudioClip& clip, double position, bool loop, float volume);
  void Stop(int voice);

 private:
  static constexpr int kChannelCount = 24;

  struct Channel {
    int Voice = 0;
    const AudioClip* Clip = nullptr;
    Uint64 StartedAt = 0;
    Mix_Chunk Samples{};  // A view of the clip's samples from the start position on.
  };
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
  using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

  const Mix_Chunk* Decoded(const AudioClip& clip);
  std::optional<int> ChooseChannel(const AudioClip& clip) const;
  int StartDecoded(const AudioClip& clip, double position, int volume);
  int StartStream(const AudioClip& clip, double position, bool loop, int volume);

  std::optional<SdlSubsystem> subsystem_;
  bool open_ = false;
  int lastVoice_ = 0;
  std::array<Channel, kChannelCount> channels_;
  std::map<const AudioClip*, Chunk> decoded_;
  Music stream_{nullptr, &Mix_FreeMusic};
  int streamVoice_ = 0;
};

}  // namespace engine
