#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

struct AudioClip {
  std::string Path;
  std::string Bytes;  // The Ogg file.
  double Length = 0;  // Seconds.
};

// The clips read so far, which stay where they are for the whole run.
class ClipLibrary {
 public:
  // Null for a clip that is missing or is no Ogg Vorbis file, which is logged once.
  const AudioClip* Find(const std::string& path);

 private:
  std::map<std::string, std::optional<AudioClip>> clips_;
};

}  // namespace engine
