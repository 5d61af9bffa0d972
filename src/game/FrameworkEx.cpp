/*
 * Forwards sound effects to the running root, and drops them when there is none.
 */
#include "game/FrameworkEx.h"

#include "game/services/Sound.h"

void FrameworkEx::PlayAFX(std::string_view key) {
  if (const ::GameFramework* root = GameFramework()) root->Sound->PlayAFX(key);
}
