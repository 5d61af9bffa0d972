#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Byte strings in, byte strings out.
namespace engine::crypto {

using Block = std::array<std::uint8_t, 16>;

Block Md5(std::string_view bytes);

// AES-128 in CBC mode with PKCS7 padding. Deciphering gives nothing when the length or the padding is wrong.
std::string EncryptAes128Cbc(std::string_view plain, const Block& key, const Block& iv);
std::optional<std::string> DecryptAes128Cbc(std::string_view cipher, const Block& key, const Block& iv);

// The standard alphabet with padding. Decoding skips white space and gives nothing for any other stray character.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine::crypto
