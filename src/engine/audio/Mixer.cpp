/*
 * Plays short clips as decoded samples on channels, and looping or long ones through the single
 * music stream. Prepare decodes short clips on another thread; TakePrepared waits for that and
 * moves the results into decoded_, where Start finds them. Voices are rising numbers with 0 for
 * none, so stopping a voice whose channel has since gone to another sound does nothing. Until Open
 * succeeds, Prepare does nothing and Start returns 0.
 */
#include "engine/audio/Mixer.h"

#include <dlfcn.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/SdlThreads.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerFrame = 4;  // Two channels of 16 bits.
constexpr int kBufferFrames = 1024;
// Seconds. Decoded at the rate and frame size above, such a clip takes up to about 1.4 MB; longer
// ones are streamed.
constexpr double kLongestDecodedClip = 8;
constexpr int kMostVoicesOfOneClip = 4;
constexpr Uint64 kShortestRepeatMs = 30;  // Copies that start together only add up to a louder, clipped one.
// Used for a stream that starts partway in; one from the beginning starts at full volume.
constexpr int kResumeFadeMs = 150;

void ReportUndecodable(const AudioClip& clip, const std::string& error) {
  Log::Error(clip.Path + " can't be decoded: " + error);
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

// Left to itself, ALSA fills standard error with complaints on a machine that simply has no sound card.
void HushAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Looked up at run time, so the engine needn't link to ALSA and this does nothing where the
  // function isn't found.
  const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreComplaint);
}

}  // namespace

Mixer::~Mixer() {
  if (!open_) return;
  // The order matters: the decoding thread has to finish first, the channels have to stop before
  // the samples they read are freed, and music and samples go before the device and its decoders.
  TakePrepared();
  Mix_HaltChannel(-1);
  stream_.reset();
  decoded_.clear();
  Decoders::CloseDevice();
}

bool Mixer::Open() {
  HushAlsa();
  subsystem_.emplace(SDL_INIT_AUDIO);
  open_ = *subsystem_ && Decoders::OpenDevice(kSampleRate, kBufferFrames);
  if (open_) Mix_AllocateChannels(kChannelCount);
  return open_;
}

void Mixer::Prepare(std::vector<const AudioClip*> clips) {
  if (!open_) return;
  // An earlier batch is collected before its future is replaced.
  TakePrepared();
  std::erase_if(clips, [](const AudioClip* clip) { return clip->Length > kLongestDecodedClip; });
  PrepareSdlForThreads();
  prepared_ = std::async(std::launch::async, [clips = std::move(clips)] {
    Prepared prepared;
    for (const AudioClip* clip : clips) {
      std::string error;
      Chunk samples = Decoders::LoadChunk(clip->Bytes, error);
      prepared.push_back({clip, std::move(samples), std::move(error)});
    }
    return prepared;
  });
}

// Errors are told here, on the game's thread.
void Mixer::TakePrepared() {
  // Taking the result below waits for the thread and leaves the future invalid, so later calls
  // return here at once.
  if (!prepared_.valid()) return;
  for (auto& [clip, samples, error] : prepared_.get()) {
    if (!samples) ReportUndecodable(*clip, error);
    // A clip that failed is kept as null, so Decoded doesn't try it again.
    decoded_.try_emplace(clip, std::move(samples));
  }
}

int Mixer::Start(const AudioClip& clip, double position, bool loop, float volume) {
  if (!open_) return 0;
  // What is decoded ahead is taken first, so that no clip is decoded twice.
  TakePrepared();
  // The mixer counts volume up to 128, so 0.5 becomes 64.
  const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
  return loop || clip.Length > kLongestDecodedClip ? StartStream(clip, position, loop, level)
                                                   : StartDecoded(clip, position, level);
}

void Mixer::Stop(int voice) {
  if (voice == 0) return;
  if (voice == streamVoice_) Mix_HaltMusic();
  for (int index = 0; index < kChannelCount; ++index) {
    // The channel may have been given to another sound since, so its voice is compared first.
    if (channels_[index].Voice == voice) Mix_HaltChannel(index);
  }
}

const Mix_Chunk* Mixer::Decoded(const AudioClip& clip) {
  const auto [entry, added] = decoded_.try_emplace(&clip);
  if (added) {
    std::string error;
    entry->second = Decoders::LoadChunk(clip.Bytes, error);
    if (!entry->second) ReportUndecodable(clip, error);
  }
  return entry->second.get();
}

// A free channel; but a clip that already has its share replaces its own oldest copy, so it can't drown the others.
std::optional<int> Mixer::ChooseChannel(const AudioClip& clip) const {
  std::optional<int> free, oldest, oldestCopy;
  const auto keepOlder = [this](std::optional<int>& kept, int index) {
    // Voice numbers only rise, so the lower one started earlier.
    if (!kept || channels_[index].Voice < channels_[*kept].Voice) kept = index;
  };
  int copies = 0;
  for (int index = 0; index < kChannelCount; ++index) {
    if (!Mix_Playing(index)) {
      free = index;
      continue;
    }
    keepOlder(oldest, index);
    if (channels_[index].Clip != &clip) continue;
    // The same clip has only just started, so this copy is dropped.
    if (SDL_GetTicks64() - channels_[index].StartedAt < kShortestRepeatMs) return std::nullopt;
    keepOlder(oldestCopy, index);
    ++copies;
  }
  // This comes before the free channel, so a fifth copy replaces the oldest one even when there is
  // room.
  if (copies >= kMostVoicesOfOneClip) return oldestCopy;
  return free ? free : oldest;
}

int Mixer::StartDecoded(const AudioClip& clip, double position, int volume) {
  const Mix_Chunk* samples = Decoded(clip);
  // Rounded to whole frames before it becomes bytes, so that playing never starts inside a frame:
  // 0.5 seconds are 22050 frames, or 88200 bytes.
  const Uint32 skipped = static_cast<Uint32>(position * kSampleRate) * kBytesPerFrame;
  const std::optional<int> index = ChooseChannel(clip);
  if (!samples || skipped >= samples->alen || !index) return 0;

  // The mixer reads the channel's Samples while it plays, so it has to stop before they are
  // overwritten.
  Mix_HaltChannel(*index);
  Channel& channel = channels_[*index];
  // The leading 0 marks the buffer as not owned by this chunk: it only points into the samples
  // held by decoded_, past the skipped part.
  channel = {++lastVoice_, &clip, SDL_GetTicks64(),
             Mix_Chunk{0, samples->abuf + skipped, samples->alen - skipped, static_cast<Uint8>(volume)}};
  Mix_PlayChannel(*index, &channel.Samples, 0);
  return channel.Voice;
}

int Mixer::StartStream(const AudioClip& clip, double position, bool loop, int volume) {
  // There is one stream, so whatever loop or long clip was playing ends here, before its music is
  // freed by the assignment below.
  Mix_HaltMusic();
  std::string error;
  stream_ = Decoders::LoadMusic(clip.Bytes, error);
  Mix_VolumeMusic(volume);
  if (!stream_ || !Decoders::PlayMusic(*stream_, loop, position > 0 ? kResumeFadeMs : 0, position, error)) {
    ReportUndecodable(clip, error);
    // With no stream voice left, a later Stop for the previous one has nothing to halt.
    return streamVoice_ = 0;
  }
  return streamVoice_ = ++lastVoice_;
}

}  // namespace engine
