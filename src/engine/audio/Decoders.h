#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The mixer's decoders keep shared state of their own that is not guarded: a clip decoded on one thread while music
// is opened on another can fail to be recognised. So they are reached only through here, one caller at a time; the
// style check refuses a decoding call of the mixer anywhere else.
class Decoders {
 public:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct FreeMusic {
    void operator()(Mix_Music* music) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;
  using Music = std::unique_ptr<Mix_Music, FreeMusic>;

  // Each answers null and sets error to the mixer's complaint when the bytes can't be decoded. SDL keeps an error
  // for each thread, so it is taken here, under the same lock.
  static Chunk LoadChunk(std::string_view bytes, std::string& error);
  static Music LoadMusic(std::string_view bytes, std::string& error);
  // Starts the music from position seconds on, fading in over fadeMs; false with the complaint when it can't.
  static bool PlayMusic(Mix_Music& music, bool loop, int fadeMs, double position, std::string& error);
  // Seconds, as the decoder reckons them.
  static std::optional<double> Length(std::string_view bytes);
  // Opening and closing the device opens and closes the decoders too.
  static bool OpenDevice(int sampleRate, int bufferFrames);
  static void CloseDevice();

 private:
  static std::mutex& Lock();
};

}  // namespace engine
