#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Something authored or stored is wrong. The text names the file and the place.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The files of the content folder. A file is named by its resource path and ending: "Tables/Skill.json".
// A name that would lead out of the folder names nothing.
class Content {
 public:
  static void SetFolder(std::string folder);

  static bool Exists(std::string_view file);
  static std::optional<std::string> Read(std::string_view file);
  // The resource paths of the files with that ending in a subfolder ("" for all), at any depth, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view ending);

  // For the rest of this run, `file` holds `text`, or is missing. Tests swap small fixtures in this way.
  static void Override(std::string file, std::optional<std::string> text);
};

}  // namespace engine
