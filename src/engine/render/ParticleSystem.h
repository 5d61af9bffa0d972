#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Throws out small sprites. It starts whenever it is enabled. Lengths are world units before the node's scale, and a
// pair is a range that each particle draws from (one number fixes it).
class ParticleSystem : public Renderer {
 public:
  ParticleSystem() { SortingLayer = SortingLayer::Effect; }

  engine::Sprite Sprite;
  float Delay = 0;     // Seconds before it starts.
  int Burst = 0;       // Particles at the start of each round.
  float Rate = 0;      // Particles a second during the round.
  float Duration = 1;  // Seconds of a round.
  bool Loop = false;
  bool Prefill = false;     // A looping system starts as if it had long been running.
  bool Unscaled = false;    // Runs on while the game is paused.
  bool WorldSpace = false;  // Particles stay behind when the node moves.

  Vec2 Lifetime{0.5f};  // Seconds.
  Vec2 Angle{0, 360};   // The direction of flight, in degrees anticlockwise from the right.
  Vec2 Speed{1};        // Negative, with a Radius, to fly inwards.
  Vec2 Radius{0};       // How far along its direction a particle starts.
  Vec2 Area{0};         // Not a range: the width and height of a box that it starts anywhere in.
  Vec2 Gravity{0};      // Not a range: an acceleration.
  float Drag = 0;       // The share of its speed that it loses in a second, roughly.

  Vec2 Scale{1};                       // Of the sprite.
  std::vector<float> Scales;           // Factors of that, spread evenly over its life.
  Vec2 Rotation{0};                    // Degrees.
  Vec2 Spin{0};                        // Degrees a second.
  bool Align = false;                  // The sprite's right points along the flight.
  std::vector<engine::Color> Palette;  // Each particle takes one of these.
  std::vector<engine::Color> Colors;   // Multiply that and Color, spread evenly over its life.

  // Told once it has stopped emitting and its last particle is gone, and likewise for the systems below its node.
  Callback<> OnStopped;

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;
  void Draw(Painter& painter) override;
  bool MayShowIn(const Box& world) const override;
  void Prewarm() const override { Sprite.Prewarm(); }

  // Starts again with no particles.
  void Play();
  // Emits no more; the particles live out their time.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    Vec2 Position, Velocity;
    float Age, Lifetime, Scale, Rotation, Spin;
    engine::Color Tint;
  };

  void Advance(float seconds);
  void Emit(float seconds);
  void Spawn();
  // The size of a unit of the fields in the particles' space.
  float Unit() const;

  std::vector<Particle> particles_;
  Box spread_;       // Of the particles' positions.
  float clock_ = 0;  // Into the round; negative during the delay.
  float owed_ = 0;   // The fraction of a particle that Rate has yet to emit.
  bool burstDue_ = false;
  bool prefillDue_ = false;
  bool emitting_ = false;
  bool stopDue_ = false;
};

}  // namespace engine
