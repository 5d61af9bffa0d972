#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"

namespace check {

inline constexpr double kAny = std::numeric_limits<double>::infinity();

// The values that a number of a row or a component may have, and why: the game's rules can't play with the others,
// such as a monster that can't be killed or a door that asks for nothing. `Field` may lead into a record:
// "Input.ItemAmount".
struct Range {
  std::string_view Field;
  double Least = -kAny;
  double Most = kAny;
  std::string_view Why;
  std::string_view NotBelow = {};  // another field of the same record, which this one may not be below
};

// Reasons that many ranges share.
inline constexpr std::string_view kNoNegativeTime = "a time can't be negative";
inline constexpr std::string_view kWeight = "a weight in a draw can't be negative";
inline constexpr std::string_view kScale =
    "a body or an effect of no size, or turned inside out, is not there to see or hit";
inline constexpr std::string_view kGrade = "the frames and stars of a card go from 1 to 5";
inline constexpr std::string_view kNoPush = "the game takes a negative knock-back as none, which is 0";
inline constexpr std::string_view kHeals = "a negative one would heal what it hits";

// Adds what is out of range among `fields`, a line each: "Health: 0 is below 1: ...".
void AddRangeProblems(const engine::Fields& fields, std::span<const Range> ranges, std::vector<std::string>& problems);

}  // namespace check
