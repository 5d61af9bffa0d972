#pragma once

#include <stdexcept>

namespace monkey {

// A rule that the game broke, in words.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace monkey
