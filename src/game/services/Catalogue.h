#pragma once

#include <string_view>

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"

// Reads the content file that a setting names into `fields`. What is wrong with it is logged.
void ReadCatalogue(std::string_view setting, const engine::Fields& fields);

// The run's one T, read at its first use. A catalogue that is missing stays empty.
template <class T>
const T& CurrentCatalogue() {
  struct Loaded : T {
    Loaded() { ReadCatalogue(T::kSetting, engine::Fields::Of<T>(*this)); }
  };
  return engine::PerRun<Loaded>();
}
