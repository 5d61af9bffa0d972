/*
 * Steps a close-up and ties the key's display to its cues: the key opens once time has slowed and
 * closes when the wait is over. The callback then follows the zoom out, whereas a pickup cut short
 * by Restore drops it.
 */
#include "world/hero/DGetKey.h"

#include "engine/platform/Haptics.h"
#include "game/FrameworkEx.h"
#include "world/hero/AGetKey.h"

namespace doing {

DGetKey* DGetKey::SetUp(std::string_view icon, engine::Callback<> completed) {
  Icon = icon;
  OnCompleted = std::move(completed);
  return this;
}

void DGetKey::OnDoing(float deltatime) {
  const CloseUp::Cue cue = closeUp_.Step(*this, Hero(), deltatime);
  if (cue == CloseUp::Cue::Slowed) {
    if (Anchor()) Anchor()->Open(Icon);
    FrameworkEx::PlayAFX("Succeed");
    engine::Haptics::Play(engine::Haptic::Success);
  } else if (cue == CloseUp::Cue::Over) {
    Finish();
    // Moved out of the field, so that a Restore during the zoom out can't clear it.
    End(std::exchange(OnCompleted, {}));
  }
}

void DGetKey::Restore() {
  End({});
  OnCompleted = nullptr;
  DPlayer::Restore();
}

void DGetKey::End(engine::Callback<> zoomedOut) {
  // IsInit has to be read before the close-up ends, which clears it.
  if (closeUp_.IsInit && Anchor()) Anchor()->Close();
  closeUp_.End(std::move(zoomedOut));
}

actor::AGetKey* DGetKey::Anchor() const { return HeroActor() ? HeroActor()->GetGetKey() : nullptr; }

}  // namespace doing
