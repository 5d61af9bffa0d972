#pragma once

#include <string_view>

#include "tables/Enums.h"

class StageData;

namespace engine {
class Collider;
}  // namespace engine

namespace actor {
class APlayer;
}  // namespace actor

namespace controller {
class CStage;
}  // namespace controller

namespace stage {

// The hero, when the collider is its body. An ally carries the hero's tag too, but must not press pads for it, spend
// its currency or, by walking off, end its stay in an area.
actor::APlayer* HeroOf(const engine::Collider& collider);

// Null outside the dungeon.
controller::CStage* Current();

// The saved progress to write to. Null while no scene is active: a cleared stage lingers for a frame after the record
// has moved on, and what the hero touches then must not count for the next one.
StageData* Record();

// How much of an item the hero has.
int Held(ItemCatetory category, int id, int level);

// The icon of a currency's item row.
std::string_view CurrencyIcon(int id, int level);

}  // namespace stage
