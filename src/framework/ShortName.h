/*
 * Gives types readable names, which serve as pool keys and in error messages.
 */
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace core {

// "actor.AItem"
std::string FullName(const std::type_info& type);

// "AItem"
template <class T>
std::string_view ShortName() {
  // Static, so the returned view stays valid.
  static const std::string name = [] {
    const std::string full = FullName(typeid(T));
    // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
    return full.substr(full.rfind('.') + 1);
  }();
  return name;
}

}  // namespace core
