// The traditional PKWARE stream cipher of the ZIP format ("ZipCrypto"), which protects the entries of
// the game's packs. Three 32-bit keys start from the password and move on with every plain byte,
// through the CRC-32 table of zlib. Kept apart from the pack reader so that it can be tested alone.
//
// The cipher is weak by today's standards; it only keeps the packs' content from casual reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class ZIP_CRYPTO {
 public:
  // Every encrypted entry starts with this many bytes of encrypted header before its data.
  static constexpr size_t kHeaderSize = 12;

  explicit ZIP_CRYPTO(std::string_view password);

  uint8_t DecryptByte(uint8_t cipher);
  uint8_t EncryptByte(uint8_t plain);
  void Decrypt(uint8_t* data, size_t size);
  void Encrypt(uint8_t* data, size_t size);

  // Decrypts the kHeaderSize bytes at header (the keys move on past them) and answers whether the
  // header's last byte equals check: the high byte of the entry's CRC-32, or of its DOS time when the
  // entry's sizes follow its data. A wrong password fails here in 255 cases of 256.
  [[nodiscard]] bool DecryptHeader(const uint8_t* header, uint8_t check);

 private:
  void UpdateKeys(uint8_t plain);
  [[nodiscard]] uint8_t KeyStreamByte() const;

  uint32_t m_key0 = 0x12345678u;
  uint32_t m_key1 = 0x23456789u;
  uint32_t m_key2 = 0x34567890u;
};
