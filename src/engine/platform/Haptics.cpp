/*
 * Turns a kind of haptic into a pulse and hands it to the vibration service. Play and Vibrate both
 * go through Send, which looks at the run's switch at that moment, so a pulse asked for while
 * haptics are off is dropped, not kept for later.
 */
#include "engine/platform/Haptics.h"

#include "engine/base/PerRun.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

struct HapticsSwitch {
  bool On = true;
};

Pulse PulseOf(Haptic kind) {
  switch (kind) {
    case Haptic::Success:
      return {0.4f, 0.8f, 0.25f};
    case Haptic::Failure:
      return {0.9f, 0.4f, 0.4f};
    case Haptic::Warning:
      return {0.6f, 0.3f, 0.2f};
    case Haptic::Medium:
      return {0.3f, 0.4f, 0.08f};
    case Haptic::Light:
      return {0.1f, 0.3f, 0.05f};
    case Haptic::Selection:
      break;
  }
  // Selection breaks out to here, and a value outside the enum would get the same faint pulse.
  return {0, 0.25f, 0.04f};
}

void Send(const Pulse& pulse) {
  if (Haptics::IsOn()) Services::Get().Vibration->Play(pulse);
}

}  // namespace

void Haptics::Play(Haptic kind) { Send(PulseOf(kind)); }

void Haptics::Vibrate() { Send({0.7f, 0.7f, 0.4f}); }

bool Haptics::IsOn() { return PerRun<HapticsSwitch>().On; }

void Haptics::SetOn(bool on) { PerRun<HapticsSwitch>().On = on; }

}  // namespace engine
