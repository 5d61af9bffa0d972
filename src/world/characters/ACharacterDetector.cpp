#include "world/characters/ACharacterDetector.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/physics/CircleCollider.h"
#include "framework/EX.h"
#include "world/characters/CCharacter.h"

namespace actor {

using controller::CCharacter;

const engine::Registered<ACharacterDetector> registered{"ACharacterDetector"};

void ACharacterDetector::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("FindTag", FindTag);
}

void ACharacterDetector::OnAwake() { SetDetectTag(FindTag); }

void ACharacterDetector::SetDetectTag(std::string_view tag) {
  FindTag = tag;
  if (Shape) Shape->OnlyTag = FindTag;
}

void ACharacterDetector::SetRadius(float radius) {
  if (engine::CircleCollider* circle = GetCircleShape()) circle->SetRadius(radius);
}

CCharacter* ACharacterDetector::GetNearCharacter() {
  if (!HasCharacter()) return nullptr;
  const engine::Vec3 here = Controller ? Controller->Position() : GetPosition();
  const auto distance = [here](const Entry& entry) { return engine::Distance(here, entry.Character->Position()); };
  return std::ranges::min(characters, {}, distance).Character;
}

CCharacter* ACharacterDetector::GetRandomCharacter() {
  if (!HasCharacter()) return nullptr;
  return characters[engine::Random::Int(0, static_cast<int>(characters.size()) - 1)].Character;
}

// Entries are cleaned here, whenever the list is asked, rather than by listening to each character's death: that way a
// character that has gone back to its pool without dying, and whose exit has not been told yet, is dropped too.
bool ACharacterDetector::HasCharacter() {
  std::erase_if(characters, [](const Entry& entry) {
    const CCharacter* character = entry.Character;
    return !character || !character->Actor || character->IsDie();
  });
  return !characters.empty();
}

void ACharacterDetector::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode()->Tag != FindTag) return;
  auto* character = core::EX::GetController<CCharacter>(other);
  if (character && character->IsAlloc) characters.push_back({&other, character});
}

void ACharacterDetector::OnTriggerExit(engine::Collider& other) {
  std::erase_if(characters, [&](const Entry& entry) { return entry.Touch == &other; });
}

}  // namespace actor
