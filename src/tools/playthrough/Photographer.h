#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace playthrough {

// Saves what a player would see at each page, popup and fight, as "007-stage1-Fight.png". It only looks.
class Photographer {
 public:
  explicit Photographer(std::filesystem::path folder);

  // Once a frame.
  void Watch();
  void Shoot(const std::string& subject);

 private:
  std::filesystem::path folder_;
  std::string subject_;
  float subjectSince_ = 0;
  std::map<std::string, float> lastShotAt_;  // by stage and subject
  int shots_ = 0;
};

}  // namespace playthrough
