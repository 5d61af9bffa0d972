/*
 * Plays a tween on each enable and puts the node back on disable. The base class makes a new
 * sequence and hands it to OnPlay, where a subclass saves the current value in Restore, applies
 * the start value and appends its tween. OnStop writes Restore back, so each OnPlay must save
 * before it changes anything.
 */
#include "ui/helpers/Tweenning.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace ui {
namespace {

const engine::Registered<TweenningColor> registeredColor{"TweenningColor"};
const engine::Registered<TweenningScale> registeredScale{"TweenningScale"};

}  // namespace

void Tweenning::Describe(engine::Fields& f) {
  f("wait", wait);
  f("duration", duration);
  f("ease", ease);
}

void Tweenning::OnEnable() {
  // A new sequence for each showing, since OnDisable kills the last one.
  Sequence = engine::Sequence(this);
  OnPlay(Sequence);
}

void Tweenning::OnDisable() {
  OnStop(Sequence);
  Sequence.Kill();
}

void TweenningColor::Describe(engine::Fields& f) {
  Tweenning::Describe(f);
  f("start", start);
  f("end", end);
  f("Renderer", Renderer);
}

// Creation comes before the first enable, so a node with nothing to tint is reported once, not at every showing.
void TweenningColor::OnCreate() {
  // An authored renderer wins; the node's own is only the fallback.
  if (!Renderer) Renderer = GetNode()->Get<engine::SpriteRenderer>();
  if (!Renderer) engine::Log::Error("{}: TweenningColor has no SpriteRenderer to tint", GetNode()->Path());
}

void TweenningColor::OnPlay(engine::Tween sequence) {
  if (!Renderer) return;
  // Saves the old colour and applies the start colour in one step, so the start colour already
  // shows while the delay runs.
  Restore = std::exchange(Renderer->Color, start);
  sequence.Delay(wait).Append(engine::tween::Tint(Renderer, end, duration).With(ease));
}

void TweenningColor::OnStop(engine::Tween) {
  if (Renderer) Renderer->Color = Restore;
}

void TweenningScale::Describe(engine::Fields& f) {
  Tweenning::Describe(f);
  f("start", start);
  f("end", end);
}

void TweenningScale::OnPlay(engine::Tween sequence) {
  Restore = GetNode()->LocalScale();
  GetNode()->SetLocalScale(engine::Vec3{start});
  sequence.Delay(wait).Append(engine::tween::Scale(GetNode(), engine::Vec3{end}, duration).With(ease));
}

// Returns to the scale found at enabling, so a scale set by other code in between is lost.
void TweenningScale::OnStop(engine::Tween) { GetNode()->SetLocalScale(Restore); }

}  // namespace ui
