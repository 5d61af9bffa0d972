/*
 * Wraps the SDL_mixer calls for decoding, music and the device so that they take turns on one
 * mutex. That mutex can't be taken twice by one thread, so no function here may call another, or
 * free a chunk or music, while holding it.
 */
#include "engine/audio/Decoders.h"

namespace engine {
namespace {

// The reader doesn't copy the bytes. Music is decoded as it plays, so its bytes have to outlive
// it.
SDL_RWops* Reader(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

std::mutex& Decoders::Lock() {
  static std::mutex lock;
  return lock;
}

void Decoders::FreeChunk::operator()(Mix_Chunk* chunk) const {
  const std::scoped_lock held{Lock()};
  Mix_FreeChunk(chunk);
}

void Decoders::FreeMusic::operator()(Mix_Music* music) const {
  const std::scoped_lock held{Lock()};
  Mix_FreeMusic(music);
}

Decoders::Chunk Decoders::LoadChunk(std::string_view bytes, std::string& error) {
  const std::scoped_lock held{Lock()};
  // The final 1 makes the mixer close the reader, whether or not the loading works.
  Chunk chunk{Mix_LoadWAV_RW(Reader(bytes), 1)};
  error = chunk ? "" : Mix_GetError();
  return chunk;
}

Decoders::Music Decoders::LoadMusic(std::string_view bytes, std::string& error) {
  const std::scoped_lock held{Lock()};
  Music music{Mix_LoadMUSType_RW(Reader(bytes), MUS_OGG, 1)};
  error = music ? "" : Mix_GetError();
  return music;
}

bool Decoders::PlayMusic(Mix_Music& music, bool loop, int fadeMs, double position, std::string& error) {
  const std::scoped_lock held{Lock()};
  const bool started = Mix_FadeInMusicPos(&music, loop ? -1 : 0, fadeMs, position) == 0;
  error = started ? "" : Mix_GetError();
  return started;
}

std::optional<double> Decoders::Length(std::string_view bytes) {
  std::string error;
  const Music music = LoadMusic(bytes, error);
  if (!music) return std::nullopt;
  // Taken only after LoadMusic has let go of it. Being declared after music, it is also released
  // before music is freed, which needs the lock again.
  const std::scoped_lock held{Lock()};
  return Mix_MusicDuration(music.get());
}

bool Decoders::OpenDevice(int sampleRate, int bufferFrames) {
  const std::scoped_lock held{Lock()};
  // With 0 for the allowed changes SDL converts to the requested format, so callers can count on
  // its rate and frame size.
  return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0;
}

void Decoders::CloseDevice() {
  const std::scoped_lock held{Lock()};
  Mix_CloseAudio();
  Mix_Quit();
}

}  // namespace engine
