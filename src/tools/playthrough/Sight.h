#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/CMonster.h"

// What the bot reads off the game while a stage is played. Nothing here changes it.
namespace playthrough {

inline controller::CPlayer& Hero() { return *controller::CPlayer::Current.Get(); }
inline engine::Vec2 PlaceOf(const core::IController& controller) { return engine::Vec2(controller.Position()); }
inline engine::Vec2 PlaceOf(const engine::Component& component) {
  return engine::Vec2(component.GetNode()->Position());
}
inline float DistanceTo(engine::Vec2 place) { return engine::Length(place - PlaceOf(Hero())); }

int HeroLevel();
// From 0 to 1.
float HeroHealth();
float AttackRange();
bool IsInFever();

// The living ones within that distance of the hero, nearest first.
std::vector<const controller::CMonster*> MonstersWithin(float distance);

}  // namespace playthrough
