#pragma once

namespace engine {

class Audio {
 public:
  // Opens the sound device and reads every clip of the content, so that none has to be read in play.
  // Without this call, or when it answers false, audio sources run silent.
  static bool OpenDevice();
};

}  // namespace engine
