#pragma once

#include <vector>

#include "tools/driver/HeadlessGame.h"
#include "world/hero/CPlayer.h"

namespace bench {

// The scene of bare_crowd.cpp, made of the real game: shipped monsters chase a circling hero through its arrows, while
// coins fly to it. Nobody dies, and what is spent is replaced, so that the numbers hold for as long as it runs.
class Crowd {
 public:
  struct Size {
    int Monsters = 0;
    int Projectiles = 0;
    int Pickups = 0;

    bool operator==(const Size&) const = default;
  };
  // What one frame ended with, and what happened in it.
  struct Tally {
    Size Live;
    int Hits = 0;  // on monsters
    int DrawCalls = 0;
    int Triangles = 0;
  };

  // Plays through the title, and on until the crowd has gathered and the pools are warm.
  explicit Crowd(Size size);

  const Size& Wanted() const { return wanted_; }
  int Errors() const { return game_.Errors(); }

  // All that the game does for a frame, but for rasterising it.
  const Tally& Frame();

 private:
  engine::Vec3 AroundHero() const;
  void AddMonster(int index);
  void Steer();
  void Replenish();
  void Count();

  driver::HeadlessGame game_{{}};
  Size wanted_;
  engine::Handle<controller::CPlayer> hero_;
  int frame_ = 0;
  Tally tally_;
  Size added_, lost_;  // in the last frame

  // Every controller that the scene's pool has made of each kind, in use or not.
  std::vector<core::SceneObject*> monsters_, projectiles_, pickups_;
  size_t sorted_ = 0;
};

}  // namespace bench
