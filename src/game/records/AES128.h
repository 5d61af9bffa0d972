#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Crypto.h"

// The cipher of the saved record, under the setting "savePassPhrase". It keeps idle fingers out of the file and no
// more: the phrase ships with the game.
class AES128 {
 public:
  // Gives Base64 text.
  std::string Encrypt(std::string_view text) const;
  // Throws std::runtime_error when the text is no Base64 or its padding does not check.
  std::string Decrypt(std::string_view text) const;

  // The key, which is the initialisation vector too: the digest read as UTF-8, with U+FFFD for each invalid sequence,
  // and cut to 16 bytes again. It is the format of every existing save, so it stays as it is.
  static engine::crypto::Block KeyFromDigest(const engine::crypto::Block& digest);
};
