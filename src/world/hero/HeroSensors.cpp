/*
 * Collider callbacks that draw a pickup in and then collect it: the detector passes its own
 * controller on as the target of the flight, while the getter needs none and just has the pickup
 * consume itself.
 */
#include "world/hero/HeroSensors.h"

#include "framework/EX.h"
#include "world/items/CItem.h"

namespace actor {

const engine::Registered<AItemDetector> detector{"AItemDetector"};
const engine::Registered<AItemGetter> getter{"AItemGetter"};
const engine::Registered<ATriggerPresser> presser{"ATriggerPresser"};

void AItemDetector::OnTriggerEnter(engine::Collider& other) {
  if (!Controller || other.GetNode()->Tag != "Item") return;
  if (auto* item = core::EX::GetController<controller::CItem>(other)) item->ReadyAbserb(Controller);
}

void AItemGetter::OnTriggerEnter(engine::Collider& other) {
  if (auto* item = core::EX::GetController<controller::CItem>(other)) item->Consum();
}

}  // namespace actor
