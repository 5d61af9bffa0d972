/*
 * Has the hero say the Trigger line with this Id on entering the area, then switches the node off
 * so that the line is not repeated. Colliders other than the hero's leave it armed.
 */
#include "world/stage/triggers/ATriggerSpeech.h"

#include "engine/base/Fields.h"
#include "tables/RowEx.h"
#include "world/hero/APlayer.h"
#include "world/stage/StageAccess.h"

namespace actor {
namespace {

const engine::Registered<ATriggerSpeech> registered{"ATriggerSpeech"};

}  // namespace

void ATriggerSpeech::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("Id", Id);
}

void ATriggerSpeech::OnTriggerEnter(engine::Collider& other) {
  APlayer* hero = stage::HeroOf(other);
  if (!hero) return;
  hero->Speech(table::RowEx::GetRowSpeechBubble(Rows(), table::SpeechType::Trigger, Id), {});
  GetNode()->SetActive(false);
}

}  // namespace actor
