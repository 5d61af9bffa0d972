#include "world/camera/DCamera.h"

#include <algorithm>

#include "framework/IActor.h"
#include "world/hero/Lever.h"

namespace doing {

using engine::Vec3;

void DCamera::Init() {
  DoingObjectEx::Init();
  IsSearchPlayer = false;
  t = 1;
  Dir = SearchStartPos = Vec3(0);
  OnSearchCompleted = nullptr;
}

void DCamera::SearchPlayer(engine::Callback<> searched) {
  t = 0;
  IsSearchPlayer = true;
  if (Controller) SearchStartPos = Controller->Position();
  OnSearchCompleted = std::move(searched);
}

// A glide asked for before this first step is kept, starting from here: dropping it would lose the caller's
// completion, and a warp or a revival waits for that.
void DCamera::OnInit() {
  if (Player()) PlaceAt(Player()->Position() + Offset);
  SearchStartPos = Controller->Position();
}

void DCamera::OnDoing(float deltatime) {
  if (!GetActor() || !Player()) return;
  const Vec3 goal = Player()->Position() + Offset;
  if (IsSearchPlayer) return Glide(goal, deltatime);
  Dir += (Vec3(controller::Lever().x, 0, 0) - Dir) * std::clamp(deltatime, 0.0f, 1.0f);
  PlaceAt(goal + Dir);
}

void DCamera::Glide(Vec3 goal, float deltatime) {
  t = std::clamp(t + deltatime, 0.0f, 1.0f);
  Dir -= Dir * t;
  PlaceAt(SearchStartPos * (1 - t) + goal * t);
  if (t < 1) return;
  IsSearchPlayer = false;
  OnSearchCompleted.CallOnce();
}

void DCamera::PlaceAt(Vec3 position) { Controller->SetPosition({position.x, position.y, Z}); }

}  // namespace doing
