/*
 * Reads clips on first request and keeps them, with their length in seconds, for later calls.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/OggLength.h"
#include "engine/base/Content.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::optional<AudioClip> Load(const std::string& file) {
  std::optional<std::string> bytes = Content::Read(file);
  const std::optional<double> length = bytes ? OggLength(*bytes) : std::nullopt;
  if (length) return AudioClip{file, std::move(*bytes), *length};
  Log::Error("{}: {}", file, bytes ? "not an Ogg Vorbis file" : "no such file");
  return std::nullopt;
}

}  // namespace

const AudioClip* ClipLibrary::Find(const std::string& path) {
  const auto [entry, added] = clips_.try_emplace(path);
  // A failed load stays in the map as an empty entry, so the file isn't read or its error logged
  // again.
  if (added) entry->second = Load(path + ".ogg");
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
