// The packs' cipher on its own: known answers from an independent implementation, round trips and
// the header check.
#include "ST/files/ZIP_CRYPTO.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Makes 16 bytes, 0, 17, 34, … 255, which step by 17.
std::vector<uint8_t> Sample() {
  std::vector<uint8_t> bytes;
  for (int b = 0; b < 256; b += 17) bytes.push_back(static_cast<uint8_t>(b));
  return bytes;
}

TEST(ZIP_CRYPTO, DecryptsLikeAnIndependentImplementation) {
  struct Case {
    const char* password;
    std::vector<uint8_t> plain;
  };
  const Case cases[] = {
      {"qorb7", {5, 17, 49, 187, 226, 78, 30, 147, 12, 87, 207, 159, 246, 113, 148, 151}},
      {"pluck.aif", {66, 200, 62, 245, 13, 205, 49, 11, 251, 217, 73, 8, 185, 24, 17, 159}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> data = Sample();
    // Each case starts from a fresh copy because Decrypt works in place.
    ZIP_CRYPTO(c.password).Decrypt(data.data(), data.size());
    EXPECT_EQ(data, c.plain) << c.password;
  }
}

TEST(ZIP_CRYPTO, EncryptThenDecryptGivesThePlainTextBackOnlyWithTheSamePassword) {
  std::vector<uint8_t> plain(1000);
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 7 + 3);
  std::vector<uint8_t> data = plain;
  ZIP_CRYPTO("qorb7").Encrypt(data.data(), data.size());
  EXPECT_NE(data, plain);

  // This password differs from the right one only in its last character.
  std::vector<uint8_t> wrong = data;
  ZIP_CRYPTO("qorb8").Decrypt(wrong.data(), wrong.size());
  EXPECT_NE(wrong, plain);

  ZIP_CRYPTO("qorb7").Decrypt(data.data(), data.size());
  EXPECT_EQ(data, plain);
}

TEST(ZIP_CRYPTO, HeaderCheckComparesItsLastByteAndLeavesTheKeysReadyForTheData) {
  // The first 12 bytes are the header, and the last of them, 0xAB, is its check byte. 'x', 'y' and
  // 'z' follow as the data.
  std::array<uint8_t, ZIP_CRYPTO::kHeaderSize + 3> stream{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xAB, 'x', 'y', 'z'};
  ZIP_CRYPTO("secret").Encrypt(stream.data(), stream.size());

  ZIP_CRYPTO right("secret");
  ASSERT_TRUE(right.DecryptHeader(stream.data(), 0xAB));
  uint8_t* data = stream.data() + ZIP_CRYPTO::kHeaderSize;
  // This works only because DecryptHeader has already moved the keys past the 12 header bytes.
  right.Decrypt(data, 3);
  EXPECT_EQ(data[0], 'x');
  EXPECT_EQ(data[2], 'z');

  // DecryptHeader leaves the bytes as they were, so the same header can be checked again.
  EXPECT_FALSE(ZIP_CRYPTO("secret").DecryptHeader(stream.data(), 0xAC));
}

}  // namespace
