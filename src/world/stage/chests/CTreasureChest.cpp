/*
 * Starts the chest's cycle from its closed state whenever the stage plays it.
 */
#include "world/stage/chests/CTreasureChest.h"

#include "world/stage/chests/DTreasureChest.h"

namespace controller {

void CTreasureChest::Play() {
  ControllerObject::Play();
  Doing<doing::DTreasureChestClose>();
}

}  // namespace controller
