#pragma once

#include <string>
#include <vector>

#include "framework/ActorObject.h"

namespace controller {
class CCharacter;
}

namespace actor {

// A trigger area that knows the living characters of the other side within it.
class ACharacterDetector final : public core::ActorObject {
 public:
  std::string FindTag = "Monster";  // the tag of those it looks for; change it with SetDetectTag

  void SetDetectTag(std::string_view tag);
  void SetRadius(float radius);

  // Null when nobody is in range. Of two equally near, the one who came first.
  controller::CCharacter* GetNearCharacter();
  controller::CCharacter* GetRandomCharacter();
  bool HasCharacter();

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override { characters.clear(); }

 private:
  // An exit is told by the collider: by then its node may be unbound, or serving someone else.
  struct Entry {
    engine::Handle<engine::Collider> Touch;
    engine::Lease<controller::CCharacter> Character;
  };

  void OnAwake() override;

  std::vector<Entry> characters;  // in order of entry
};

}  // namespace actor
