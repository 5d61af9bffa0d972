/*
 * Makes Button known by name to the component registry.
 */
#include "engine/ui/Button.h"

namespace engine {

const Registered<Button> registeredButton{"Button"};

}  // namespace engine
