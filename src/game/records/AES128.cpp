#include "game/records/AES128.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/platform/Settings.h"

namespace {

using engine::crypto::Block;

struct Sequence {
  size_t Length;
  bool Valid;
};

// The UTF-8 sequence at the front. An invalid one is the longest start of a valid one, or else a single byte
// (Unicode, table 3-7 and "U+FFFD Substitution of Maximal Subparts").
Sequence FrontSequence(std::span<const uint8_t> bytes) {
  const uint8_t lead = bytes[0];
  if (lead < 0x80) return {1, true};
  if (lead < 0xC2 || lead > 0xF4) return {1, false};

  const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range shuts out over-long forms, surrogates and what lies beyond U+10FFFF.
  uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  for (size_t i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
    if (i == bytes.size() || bytes[i] < low || bytes[i] > high) return {i, false};
  }
  return {length, true};
}

Block Key() { return AES128::KeyFromDigest(engine::crypto::Md5(engine::Settings::Get("savePassPhrase"))); }

}  // namespace

Block AES128::KeyFromDigest(const Block& digest) {
  std::string text;
  for (std::span<const uint8_t> rest{digest}; !rest.empty();) {
    const auto [length, valid] = FrontSequence(rest);
    const std::span<const uint8_t> front = rest.first(length);
    text += valid ? std::string(front.begin(), front.end()) : "\xEF\xBF\xBD";
    rest = rest.subspan(length);
  }
  Block key{};
  std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
  return key;
}

std::string AES128::Encrypt(std::string_view text) const {
  const Block key = Key();
  return engine::crypto::ToBase64(engine::crypto::EncryptAes128Cbc(text, key, key));
}

std::string AES128::Decrypt(std::string_view text) const {
  const auto cipher = engine::crypto::FromBase64(text);
  if (!cipher) throw std::runtime_error("the text is not Base64");
  const Block key = Key();
  auto plain = engine::crypto::DecryptAes128Cbc(*cipher, key, key);
  if (!plain) throw std::runtime_error("the text can't be deciphered");
  return std::move(*plain);
}
