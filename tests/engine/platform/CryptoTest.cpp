/*
 * Checks that Base64 text decodes to the bytes it was made from, that line breaks are passed over
 * and that malformed text gives nullopt.
 */
#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"

namespace {

using namespace engine::crypto;

TEST(CryptoTest, Base64ReadsItsOwnTextAndRefusesMalformedText) {
  for (const std::string bytes : {"", "f", "fo", "foo", "\xff\xfe\xfd\xfc"})
    EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
  for (const char* text : {"Zm9", "Zm=v", "Z===", "====", "Zg==Zg==", "{\"a\":12}", "Zm9v----"}) {
    EXPECT_EQ(FromBase64(text), std::nullopt) << text;
  }
}

}  // namespace
