/*
 * Registers three components by name and describes their fields; Clip has none, because Canvas
 * only asks whether it is there.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Fields.h"

namespace engine {

const Registered<CanvasGroup> registeredCanvasGroup{"CanvasGroup"};
const Registered<Clip> registeredClip{"Clip"};
const Registered<SiblingOrder> registeredSiblingOrder{"SiblingOrder"};

void CanvasGroup::Describe(Fields& f) {
  f("Alpha", Alpha);
  f("Touchable", Touchable);
}

void SiblingOrder::Describe(Fields& f) { f("Order", Order); }

}  // namespace engine
