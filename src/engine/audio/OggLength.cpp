/*
 * Walks an Ogg stream page by page, takes the sample rate from the first Vorbis packet and the
 * largest sample count found on a page, and divides the two. A foreign or cut-off page ends the
 * walk, and what was gathered before it still counts.
 */
#include "engine/audio/OggLength.h"

#include <cstdint>

namespace engine {
namespace {

// The layout of a page's header and of the stream's first packet (RFC 3533; Vorbis I, section 4.2.2).
constexpr std::size_t kSampleCountAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentTableAt = 27;
constexpr std::size_t kSampleRateAt = 12;

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // Starts at the last byte, the most significant one: 44 AC 00 00 gives 0xAC44, 44100.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<std::uint8_t>(*byte);
  return value;
}

}  // namespace

std::optional<double> OggLength(std::string_view bytes) {
  std::uint64_t rate = 0;
  std::int64_t samples = 0;
  while (bytes.size() >= kSegmentTableAt && bytes.starts_with("OggS")) {
    const std::size_t segments = LittleEndian(bytes.substr(kSegmentCountAt, 1));
    const std::size_t header = kSegmentTableAt + segments;
    std::size_t size = header;
    // The cast keeps entries above 127 from counting as negative where char is signed. With two
    // entries, 255 and 45, the page is 29 + 300 = 329 bytes long.
    for (const char length : bytes.substr(kSegmentTableAt, segments)) size += static_cast<std::uint8_t>(length);
    if (size > bytes.size()) break;

    const std::string_view body = bytes.substr(header, size - header);
    if (rate == 0 && body.starts_with("\x01vorbis") && body.size() >= kSampleRateAt + 4) {
      rate = LittleEndian(body.substr(kSampleRateAt, 4));
    }
    // A page on which no packet ends counts -1.
    const auto count = static_cast<std::int64_t>(LittleEndian(bytes.substr(kSampleCountAt, 8)));
    if (count > samples) samples = count;
    bytes.remove_prefix(size);
  }
  if (rate == 0 || samples == 0) return std::nullopt;
  return static_cast<double>(samples) / static_cast<double>(rate);
}

}  // namespace engine
