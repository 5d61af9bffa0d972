#include "tools/playthrough/Footwork.h"

#include <algorithm>

#include "tools/playthrough/Sight.h"

namespace playthrough {
namespace {

using engine::Vec2;
using Ground = driver::FloorGrid::Ground;

constexpr int kHeadings = 12;
constexpr float kStride = 0.7f;
constexpr float kArrived = 0.22f;
constexpr float kLowHealth = 0.3f;

// Where the hero would go if nothing were in its way; zero when it is where it wants to be.
Vec2 Wish(driver::WalkMap& map, const Goal& goal) {
  const Vec2 hero = PlaceOf(Hero());
  const bool hasTarget = goal.What == Goal::Kind::Fight && !MonstersWithin(AttackRange() * 0.8f).empty();
  const float nearEnough = goal.What == Goal::Kind::Stand ? kArrived : hasTarget ? AttackRange() : 0.8f;
  if (DistanceTo(goal.Place) < nearEnough) return Vec2(0);
  // A light push for the last bit, so as not to overshoot a pad.
  const Vec2 way = map.Waypoint(hero, goal.Place) - hero;
  const float length = engine::Length(way);
  return length < kArrived ? Vec2(0) : way / length * std::min(length, 1.0f);
}

float Crowding(Vec2 place, const std::vector<const controller::CMonster*>& monsters, float room) {
  float crowding = 0;
  for (const controller::CMonster* monster : monsters) {
    const float tooClose = room * (monster->RowMonster.Boss ? 1.5f : 1) - engine::Length(PlaceOf(*monster) - place);
    if (tooClose > 0) crowding += tooClose * tooClose;
  }
  return crowding;
}

}  // namespace

Vec2 ChooseStep(driver::WalkMap& map, const Goal& goal) {
  const Vec2 hero = PlaceOf(Hero());
  const Vec2 wish = Wish(map, goal);
  const bool hurt = HeroHealth() < kLowHealth;
  // With something to do, a healthy hero shoves its way through.
  if (goal.What == Goal::Kind::Stand && !hurt && (MonstersWithin(1).empty() || DistanceTo(goal.Place) < 1)) return wish;

  const float room = hurt ? 2.3f : goal.What == Goal::Kind::Fight ? 1.6f : 1.0f;
  const auto monsters = MonstersWithin(room * 2);
  if (monsters.empty() && wish != Vec2(0)) return wish;
  const auto appeal = [&](Vec2 step) {
    const Vec2 place = hero + step * kStride;
    const float trap = map.Floor().At(place) == Ground::Trapped ? 0.5f : 0;
    return engine::Dot(step, wish) * 0.6f - 0.05f * engine::Length(step) - trap - Crowding(place, monsters, room);
  };

  Vec2 best = wish;
  const auto consider = [&](Vec2 step) {
    if (appeal(step) > appeal(best)) best = step;
  };
  consider(Vec2(0));
  for (int heading = 0; heading < kHeadings; ++heading) {
    const Vec2 step{engine::Rotated({1, 0, 0}, 360.0f * static_cast<float>(heading) / kHeadings)};
    if (map.Floor().Along(hero, hero + step * kStride) != Ground::Blocked) consider(step);
  }
  return best;
}

}  // namespace playthrough
