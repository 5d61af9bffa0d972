/*
 * Checks how a digest becomes a key, and that the cipher reads back its own text and throws on
 * others.
 */
#include <fmt/format.h>

#include "game/records/AES128.h"
#include "support/EngineTest.h"

namespace {

using AES128Test = EngineTest;

// Writes front over the start of a block of 'a' bytes, 61 in hex, so that a case spells out only
// the bytes that matter. front must not be longer than the block.
std::string KeyOf(const std::string& front) {
  engine::crypto::Block digest;
  digest.fill('a');
  std::copy(front.begin(), front.end(), digest.begin());
  return fmt::format("{:02x}", fmt::join(AES128::KeyFromDigest(digest), ""));
}

// A replacement is the three bytes ef bf bd, and the key is cut at 16 bytes. So "\x80" leaves room
// for 13 of the 15 'a' bytes, and a sequence cut off after 14 bytes gets only ef bf.
TEST_F(AES128Test, TheKeyIsTheDigestWithEachInvalidSequenceReplacedOnce) {
  const std::pair<std::string, std::string> cases[] = {
      {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x90\x89", "c3a9e282acf09f908961616161616161"},  // Valid.
      {"\x80", "efbfbd61616161616161616161616161"},                                  // A stray continuation.
      {"\xe2\x82", "efbfbd61616161616161616161616161"},                              // Cut off: one for both bytes.
      {"\xf0\x9f\x90\xc3\xa9", "efbfbdc3a96161616161616161616161"},
      {"\xc0\xaf", "efbfbdefbfbd61616161616161616161"},  // Over-long: one for each byte.
      {"\xe0\x80\xaf", "efbfbdefbfbdefbfbd61616161616161"},
      {"\xf0\x8f\xbf\xbf", "efbfbdefbfbdefbfbdefbfbd61616161"},
      {"\xed\xa0\x80", "efbfbdefbfbdefbfbd61616161616161"},            // A surrogate.
      {"\xf4\x90\x80\x80", "efbfbdefbfbdefbfbdefbfbd61616161"},        // Beyond U+10FFFF.
      {"aaaaaaaaaaaaaa\xe2\x82", "6161616161616161616161616161efbf"},  // Cut off by the digest's end.
      {"aaaaaaaaaaaaa\xf0\x9f\x90", "61616161616161616161616161efbfbd"},
  };
  for (const auto& [digest, key] : cases) EXPECT_EQ(KeyOf(digest), key);
}

TEST_F(AES128Test, ItReadsItsOwnTextAndRefusesOthers) {
  const AES128 cipher;
  // Even an empty text fills one block of 16 bytes with padding, which is 24 characters in Base64.
  EXPECT_EQ(cipher.Encrypt("").size(), 24u);
  for (const std::string text : {"", "exactly 16 bytes", "재채기 ドラゴン"})
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(text)), text);
  for (const char* text : {"", "{\"Idx\":1}", "Zm9v"}) EXPECT_THROW(cipher.Decrypt(text), std::runtime_error) << text;
}

}  // namespace
