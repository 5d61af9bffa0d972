#include "engine/platform/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Writable(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> RunCipher(std::string_view input, const Block& key, const Block& iv, bool encrypt) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free};
  std::string output(input.size() + sizeof(Block), '\0');
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) ||
      !EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

Block Md5(std::string_view bytes) {
  Block digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return digest;
}

std::string EncryptAes128Cbc(std::string_view plain, const Block& key, const Block& iv) {
  auto cipher = RunCipher(plain, key, iv, true);
  if (!cipher) throw std::runtime_error("AES is not available");
  return std::move(*cipher);
}

std::optional<std::string> DecryptAes128Cbc(std::string_view cipher, const Block& key, const Block& iv) {
  return RunCipher(cipher, key, iv, false);
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string packed{text};
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL reads "=" as zero bits wherever it stands, so the padding is checked and taken off here.
  const std::size_t digits = packed.find_last_not_of('=') + 1;
  const std::size_t padding = packed.size() - digits;
  if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < digits) return std::nullopt;

  std::string bytes(packed.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(Writable(bytes), Bytes(packed), static_cast<int>(packed.size()));
  if (length != static_cast<int>(bytes.size())) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine::crypto
