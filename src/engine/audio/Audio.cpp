/*
 * Opens the run's sound device, then loads the listed clips through the library and hands those
 * that could be read to the mixer, which decodes the short ones ahead. When the device doesn't
 * open, no clip is read here.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioState.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {

bool Audio::OpenDevice() {
  AudioState& audio = PerRun<AudioState>();
  if (!audio.Device.Open()) {
    Log::Info(std::string{"No sound device: "} + SDL_GetError());
    return false;
  }
  std::vector<const AudioClip*> clips;
  for (const std::string& path : Content::List("", ".ogg")) {
    if (const AudioClip* clip = audio.Clips.Find(path)) clips.push_back(clip);
  }
  audio.Device.Prepare(std::move(clips));
  return true;
}

}  // namespace engine
