#pragma once

namespace engine {

struct Pulse {
  float Heavy = 0;  // The strength of the low rumble, 0 to 1.
  float Sharp = 0;  // The strength of the high buzz, 0 to 1.
  float Seconds = 0;
};

class VibrationService {
 public:
  virtual ~VibrationService() = default;

  virtual void Play(const Pulse& pulse) = 0;
};

}  // namespace engine
