#pragma once

#include <filesystem>

#include "fuzz/Target.h"

namespace fuzz {

// The preferences file of the data folder, alone or with a good previous file beside it ("alone", "with previous").
// A file that is taken must save and read back the same; one that is refused must be kept byte for byte.
class PreferencesTarget : public Target {
 public:
  PreferencesTarget();
  ~PreferencesTarget() override;
  std::vector<Input> Seeds() const override;
  std::string Read(const Input& input) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace fuzz
