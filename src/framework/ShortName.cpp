/*
 * Turns the compiler's type names into readable dotted ones.
 */
#include "framework/ShortName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core {

std::string FullName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  // Demangling gives null on failure; the raw name then stands in.
  std::string name = plain ? plain.get() : type.name();
  // One colon is erased and the other overwritten, so "actor::AItem" becomes "actor.AItem".
  for (size_t at; (at = name.find("::")) != std::string::npos;) name.erase(at, 1)[at] = '.';
  return name;
}

}  // namespace core
