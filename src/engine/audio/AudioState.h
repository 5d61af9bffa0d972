#pragma once

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"

namespace engine {

// In this order, so that the device has stopped reading the clips before they go.
struct AudioState {
  ClipLibrary Clips;
  Mixer Device;
};

}  // namespace engine
