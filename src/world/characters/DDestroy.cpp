/*
 * Gives the actor back first, while the controller still knows it, then unbinds and returns the
 * controller.
 */
#include "world/characters/DDestroy.h"

#include "framework/IActor.h"
#include "framework/IController.h"

namespace doing {

void DDestroy::Doing(float, core::IController* subject) {
  if (subject->Actor) subject->Actor->RestoreSelf();
  subject->Bind(nullptr);
  subject->RestoreSelf();
}

}  // namespace doing
