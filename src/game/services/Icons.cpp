/*
 * Finds icons in a catalogue that is loaded on first use.
 */
#include "game/services/Icons.h"

#include <algorithm>

#include "game/services/Catalogue.h"

const Icons& Icons::Get() { return CurrentCatalogue<Icons>(); }

engine::Sprite Icons::GetSprite(std::string_view path) const {
  // The search is linear and the match exact; of two sprites with the same name, the first wins.
  const auto found = std::ranges::find(Container, path, &engine::Sprite::Name);
  return found == Container.end() ? engine::Sprite{} : *found;
}

void Icons::Describe(engine::Fields& f) { f("Container", Container); }
