#pragma once

namespace engine {

enum class Haptic { Success, Failure, Warning, Light, Medium, Selection };

class Haptics {
 public:
  // Both do nothing while haptics are off.
  static void Play(Haptic kind);
  static void Vibrate();

  // On at every start; the switch is not stored.
  static bool IsOn();
  static void SetOn(bool on);
};

}  // namespace engine
