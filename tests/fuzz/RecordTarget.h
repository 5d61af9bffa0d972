#pragma once

#include "fuzz/Target.h"

namespace fuzz {

// The player's record as the login meets it: enciphered as "S1" and plain as "S2" ("both"), or only in "S2" with a
// damaged "S1" ("fallback"). A record that the login takes must parse, fit the tables once repaired, and save and read
// back the same.
class RecordTarget : public Target {
 public:
  std::vector<Input> Seeds() const override;
  std::string Read(const Input& input) override;
};

}  // namespace fuzz
