/*
 * Moves, emits and draws short-lived sprites. Each frame ages and moves the living particles,
 * removes the expired ones and then emits new ones, so a newcomer is first drawn where it was
 * born. Particles are kept in the node's space, or in the world's if WorldSpace is set; spawning,
 * gravity, culling and drawing must agree on which. Playing sets flags for the burst, the prefill
 * and the final callback, and later frames use them up.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<ParticleSystem> registered{"ParticleSystem"};

constexpr int kMostParticles = 512;
constexpr int kPrefillSteps = 30;

// The ends may come in either order.
float Pick(Vec2 range) { return range.x == range.y ? range.x : range.x + (range.y - range.x) * Random::Float(0, 1); }

}  // namespace

void ParticleSystem::Describe(Fields& f) {
  Renderer::Describe(f);
  f("Sprite", Sprite);
  f("Delay", Delay);
  f("Burst", Burst);
  f("Rate", Rate);
  f("Duration", Duration);
  f("Loop", Loop);
  f("Prefill", Prefill);
  f("Unscaled", Unscaled);
  f("WorldSpace", WorldSpace);
  f("Lifetime", Lifetime);
  f("Angle", Angle);
  f("Speed", Speed);
  f("Radius", Radius);
  f("Area", Area);
  f("Gravity", Gravity);
  f("Drag", Drag);
  f("Scale", Scale);
  f("Scales", Scales);
  f("Rotation", Rotation);
  f("Spin", Spin);
  f("Align", Align);
  f("Palette", Palette);
  f("Colors", Colors);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Play();
}

// Nothing is emitted before the next frame callback: whoever enabled the node has yet to place it.
void ParticleSystem::Play() {
  particles_.clear();
  // Enough for a burst and all that the rate emits within the longest life: 10 + 20 * 0.5 + 1 =
  // 21.
  const float most = static_cast<float>(Burst) + Rate * Lifetime.y + 1;
  particles_.reserve(static_cast<std::size_t>(std::clamp<float>(most, 0, kMostParticles)));
  clock_ = -Delay;
  owed_ = 0;
  burstDue_ = emitting_ = stopDue_ = true;
  prefillDue_ = Prefill;
}

void ParticleSystem::OnFrame() {
  if (std::exchange(prefillDue_, false) && Loop) {
    // In small steps, so that the particles get different ages. A single long step would emit them
    // all at age 0.
    for (int i = 0; i < kPrefillSteps; ++i) Advance(Lifetime.y / kPrefillSteps);
  }
  if (const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta(); seconds > 0) Advance(seconds);
  if (!stopDue_ || IsPlaying()) return;
  // A looping system below would never end.
  bool waiting = false;
  GetNode()->ForEachInChildren<ParticleSystem>(Inactive::Skip, [&](const ParticleSystem& system) {
    waiting |= system.IsLive() && !system.Loop && system.IsPlaying();
  });
  if (waiting) return;
  // Cleared before the callback, which may call Play() and so set it again.
  stopDue_ = false;
  OnStopped();
}

void ParticleSystem::Advance(float seconds) {
  const Vec2 pull = Gravity * (Unit() * seconds);
  // Stays above 0 however long the step: a Drag of 2 over half a second keeps 1 / (1 + 1) = 0.5. A
  // negative Drag counts as none.
  const float kept = 1 / (1 + std::max(Drag, 0.0f) * seconds);
  for (Particle& particle : particles_) {
    particle.Age += seconds;
    particle.Velocity = (particle.Velocity + pull) * kept;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  // Goes before the emission, so that the expired don't take up room under the limit.
  std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
  if (emitting_) Emit(seconds);
  // Starts from a particle, not from the origin, which may be far from all of them.
  if (!particles_.empty()) spread_ = {particles_[0].Position, particles_[0].Position};
  for (const Particle& particle : particles_) spread_.Include(particle.Position);
}

void ParticleSystem::Emit(float seconds) {
  clock_ += seconds;
  if (clock_ < 0) return;
  // Counts only the time since the delay ended: with 0.1 seconds of it left and a step of 0.25, a
  // Rate of 20 owes 3, not 5. The fraction stays for the next step.
  owed_ += Rate * std::min(seconds, clock_) + static_cast<float>(std::exchange(burstDue_, false) ? Burst : 0);
  for (owed_ = std::min<float>(owed_, kMostParticles); owed_ >= 1; --owed_) Spawn();
  if (clock_ >= Duration) {
    clock_ = 0;
    burstDue_ = emitting_ = Loop;
  }
  // A lone burst has no round to wait out.
  if (!Loop && Rate <= 0) emitting_ = false;
}

void ParticleSystem::Spawn() {
  // At the limit the particle is dropped, not put off: the caller still counts it as emitted.
  if (ParticleCount() >= kMostParticles) return;
  const float angle = Pick(Angle) * kRadiansPerDegree;
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  // Runs over twice the width and height, and is halved below: an Area.x of 4 gives -2 to 2.
  const Vec2 scatter{Pick({-Area.x, Area.x}), Pick({-Area.y, Area.y})};
  const Vec2 start = direction * Pick(Radius) + scatter / 2.0f;
  // In world space the node's place, turn and scale are applied once, at birth; otherwise Draw
  // applies them.
  const Transform space = WorldSpace ? GetNode()->World() : Transform{};
  particles_.push_back(
      {space.Apply(start), space.ApplyToVector(direction * Pick(Speed)), 0, Pick(Lifetime), Pick(Scale) * Unit(),
       Pick(Rotation), Pick(Spin),
       Palette.empty() ? engine::Color{} : Palette[Random::Int(0, static_cast<int>(Palette.size()) - 1)]});
}

float ParticleSystem::Unit() const { return WorldSpace ? Length(GetNode()->World().Y) : 1; }

bool ParticleSystem::MayShowIn(const Box& world) const {
  if (particles_.empty()) return false;
  const Transform& node = GetNode()->World();
  // Bounds with a circle, as sprites may turn: half the diagonal of the spread, plus a sprite's
  // whole diagonal at its largest, since its pivot need not be central. A spread of 6 by 8 gives 5
  // before the stretch.
  const float stretch = std::max(node.Stretch().x, node.Stretch().y);
  const float growth = Scales.empty() ? 1 : std::ranges::max(Scales);
  const float sprite = Length(Sprite.Size()) * kWorldUnitsPerPixel * std::max(Scale.x, Scale.y) * growth * stretch;
  const float reach = Length(spread_.Size()) / 2 * (WorldSpace ? 1 : stretch) + sprite;
  const Vec2 centre = WorldSpace ? spread_.Center() : node.Apply(spread_.Center());
  return !world.Intersect({centre - reach, centre + reach}).IsEmpty();
}

void ParticleSystem::Draw(Painter& painter) {
  const Transform space = WorldSpace ? Transform{} : GetNode()->World();
  for (const Particle& particle : particles_) {
    // A Lifetime of 0 gives NaN here, which SampleRamp takes as the start of the ramp.
    const float life = particle.Age / particle.Lifetime;
    const float heading = Align ? std::atan2(particle.Velocity.y, particle.Velocity.x) / kRadiansPerDegree : 0;
    const float scale = particle.Scale * SampleRamp<float>(Scales, life, 1) * kWorldUnitsPerPixel;
    painter.SetTransform(space * Transform::Of(particle.Position, particle.Rotation + heading, Vec2{scale}));
    painter.DrawSprite(Sprite, Color * particle.Tint * SampleRamp<engine::Color>(Colors, life, {}), Material);
  }
}

}  // namespace engine
