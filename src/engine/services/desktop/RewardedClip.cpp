#include "engine/services/desktop/RewardedClip.h"

#include <cmath>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

const Registered<RewardedClip> registered{"RewardedClip"};

}  // namespace

void RewardedClip::Describe(Fields& f) {
  f("Length", Length);
  f("Countdown", Countdown);
  f("Progress", Progress);
  f("Close", Close);
}

// A task, because tasks run before the per-frame callbacks: the game never sees a back key that was meant for the clip.
Task RewardedClip::Play(Callback<bool> onEnded) {
  if (Close) Close->OnClick.Add({this, [this] { closing_ = true; }});

  float watched = 0;
  do {
    if (Countdown) Countdown->SetText(fmt::format("{:.0f}", std::ceil(Length - watched)));
    if (Progress) Progress->SetValue(watched / Length);
    co_await NextFrame();
    watched += Time::UnscaledDelta();
    closing_ |= Input::BackReleased();
    Input::ConsumeBack();
  } while (watched < Length && !closing_);

  Log::Guard([&] { onEnded(watched >= Length); });
  GetNode()->Destroy();
}

}  // namespace engine
