// The traditional PKWARE cipher, written from the public description of the ZIP format.
#include "ST/files/ZIP_CRYPTO.h"

#include <zlib.h>

namespace {

// One step of the CRC-32 over a byte, as zlib computes it, without the pre- and post-inversion.
uint32_t CrcStep(uint32_t crc, uint8_t byte) {
  static const z_crc_t* const table = get_crc_table();
  return (crc >> 8) ^ static_cast<uint32_t>(table[(crc ^ byte) & 0xFFu]);
}

}  // namespace

ZIP_CRYPTO::ZIP_CRYPTO(std::string_view password) {
  for (const char ch : password) UpdateKeys(static_cast<uint8_t>(ch));
}

void ZIP_CRYPTO::UpdateKeys(uint8_t plain) {
  m_key0 = CrcStep(m_key0, plain);
  m_key1 = (m_key1 + (m_key0 & 0xFFu)) * 134775813u + 1u;
  m_key2 = CrcStep(m_key2, static_cast<uint8_t>(m_key1 >> 24));
}

uint8_t ZIP_CRYPTO::KeyStreamByte() const {
  const uint32_t temp = (m_key2 & 0xFFFFu) | 2u;
  return static_cast<uint8_t>((temp * (temp ^ 1u)) >> 8);
}

uint8_t ZIP_CRYPTO::DecryptByte(uint8_t cipher) {
  const auto plain = static_cast<uint8_t>(cipher ^ KeyStreamByte());
  UpdateKeys(plain);
  return plain;
}

uint8_t ZIP_CRYPTO::EncryptByte(uint8_t plain) {
  const auto cipher = static_cast<uint8_t>(plain ^ KeyStreamByte());
  UpdateKeys(plain);
  return cipher;
}

void ZIP_CRYPTO::Decrypt(uint8_t* data, size_t size) {
  // The same steps as DecryptByte with the keys and the table in locals, which lets the compiler keep
  // them in registers over whole entries.
  const z_crc_t* const table = get_crc_table();
  uint32_t k0 = m_key0, k1 = m_key1, k2 = m_key2;
  for (size_t i = 0; i < size; ++i) {
    const uint32_t temp = (k2 & 0xFFFFu) | 2u;
    const auto plain = static_cast<uint8_t>(data[i] ^ static_cast<uint8_t>((temp * (temp ^ 1u)) >> 8));
    data[i] = plain;
    k0 = (k0 >> 8) ^ static_cast<uint32_t>(table[(k0 ^ plain) & 0xFFu]);
    k1 = (k1 + (k0 & 0xFFu)) * 134775813u + 1u;
    k2 = (k2 >> 8) ^ static_cast<uint32_t>(table[(k2 ^ (k1 >> 24)) & 0xFFu]);
  }
  m_key0 = k0;
  m_key1 = k1;
  m_key2 = k2;
}

void ZIP_CRYPTO::Encrypt(uint8_t* data, size_t size) {
  for (size_t i = 0; i < size; ++i) data[i] = EncryptByte(data[i]);
}

bool ZIP_CRYPTO::DecryptHeader(const uint8_t* header, uint8_t check) {
  uint8_t last = 0;
  for (size_t i = 0; i < kHeaderSize; ++i) last = DecryptByte(header[i]);
  return last == check;
}
