/*
 * Starts a cycle only if no earlier one is unfinished, so two trades never run side by side.
 */
#include "world/stage/triggers/CExchanger.h"

#include "world/stage/triggers/DExchange.h"

namespace controller {

void CExchanger::StartExchange() {
  for (const doing::DExchange* cycle : GetDoings<doing::DExchange>())
    if (!cycle->IsFinished) return;
  Doing<doing::DExchange>();
}

}  // namespace controller
