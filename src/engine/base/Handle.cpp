/*
 * Keeps the throw out of the template header, which then needs no <stdexcept>.
 */
#include "engine/base/Handle.h"

#include <stdexcept>

namespace engine {

void ThrowNullReference() { throw std::logic_error("a reference to something missing or destroyed was used"); }

}  // namespace engine
