#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

// Makes a new input from an old one, by the same seed always the same. Half of its changes know JSON: a value swapped
// for one of another kind, a huge number, a null or a deep nest. The rest work on bytes: flips, cuts, copies and
// pieces of another input.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : random_(seed) {}

  // `other` is a second input to take pieces from.
  std::string Mutate(const std::string& input, const std::string& other);
  size_t Below(size_t bound) { return bound == 0 ? 0 : random_() % bound; }

 private:
  void ChangeBytes(std::string& text, const std::string& other);
  bool ChangeValue(std::string& text);

  std::mt19937_64 random_;
};

}  // namespace fuzz
