#pragma once

#include <SDL_mixer.h>

#include <array>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Decoders.h"
#include "engine/platform/SdlSubsystem.h"

namespace engine {

// The sound device. Short clips are decoded ahead and share a fixed number of channels; a looping or long clip is
// decoded as it plays, one at a time. Until it is opened, and when there is no device, every call does nothing.
class Mixer {
 public:
  ~Mixer();

  bool Open();
  // Decodes the short ones of these clips on a thread of their own rather than at their first start: that took the
  // start of the game tens of milliseconds. The first clip started, music too, waits for them.
  void Prepare(std::vector<const AudioClip*> clips);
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
  using Chunk = Decoders::Chunk;
  using Music = Decoders::Music;

  struct PreparedClip {
    const AudioClip* Clip;
    Chunk Samples;
    std::string Error;  // SDL keeps an error for each thread.
  };
  using Prepared = std::vector<PreparedClip>;

  void TakePrepared();
  const Mix_Chunk* Decoded(const AudioClip& clip);
  std::optional<int> ChooseChannel(const AudioClip& clip) const;
  int StartDecoded(const AudioClip& clip, double position, int volume);
  int StartStream(const AudioClip& clip, double position, bool loop, int volume);

  std::optional<SdlSubsystem> subsystem_;
  bool open_ = false;
  int lastVoice_ = 0;
  std::array<Channel, kChannelCount> channels_;
  std::map<const AudioClip*, Chunk> decoded_;
  std::future<Prepared> prepared_;
  Music stream_;
  int streamVoice_ = 0;
};

}  // namespace engine
