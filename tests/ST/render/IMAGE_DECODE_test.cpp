// Image decoding: PNG and JPEG only, pixels as 0xAARRGGBB, and the size refused from the header.
#include "ST/render/IMAGE_DECODE.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

std::string Encode(bool png, int w, int h, const std::vector<uint32_t>& argb) {
  std::vector<unsigned char> rgba;
  for (uint32_t p : argb) {
    rgba.insert(rgba.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                             static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)});
  }
  std::string out;
  auto sink = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
  };
  const int ok = png ? stbi_write_png_to_func(sink, &out, w, h, 4, rgba.data(), w * 4)
                     : stbi_write_jpg_to_func(sink, &out, w, h, 4, rgba.data(), 100);
  EXPECT_NE(ok, 0);
  return out;
}

void PutBig32(std::string& s, uint32_t v) {
  for (int shift : {24, 16, 8, 0}) s += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
  PutBig32(png, uint32_t(data.size()));
  const std::string body = std::string(type, 4) + data;
  png += body;
  PutBig32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// A valid grey PNG of w x h black pixels; all-zero rows compress to almost nothing.
std::string BlackPng(uint32_t w, uint32_t h) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  PutBig32(ihdr, w);
  PutBig32(ihdr, h);
  ihdr += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
  PutChunk(png, "IHDR", ihdr);
  const std::vector<unsigned char> raw(size_t(w + 1) * h, 0);
  uLongf size = compressBound(uLong(raw.size()));
  std::string packed(size, '\0');
  EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, raw.data(), uLong(raw.size())), Z_OK);
  packed.resize(size);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

std::optional<DECODED_IMAGE> Decode(const std::string& bytes) { return IMAGE_DECODE::Decode(bytes.data(), bytes.size()); }

}  // namespace

TEST(ImageDecode, PngKeepsEveryPixelAndItsAlpha) {
  const std::vector<uint32_t> argb = {0xFF112233, 0x80FF0000, 0x0000FF00, 0xFFFFFFFF, 0x7F0000FF, 0xFF000000};
  const std::optional<DECODED_IMAGE> image = Decode(Encode(true, 3, 2, argb));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(image->pixels, argb);
}

TEST(ImageDecode, JpegDecodesOpaqueNearTheColour) {
  const std::optional<DECODED_IMAGE> image = Decode(Encode(false, 16, 8, std::vector<uint32_t>(128, 0xFF3060C0)));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 8);
  for (uint32_t p : image->pixels) {
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(int((p >> 16) & 0xFF), 0x30, 3);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 0x60, 3);
    EXPECT_NEAR(int(p & 0xFF), 0xC0, 3);
  }
  // Cut short, it still decodes: the missing part is grey, as viewers show it.
  std::vector<uint32_t> noise(128 * 128);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  const std::string whole = Encode(false, 128, 128, noise);
  ASSERT_GT(whole.size(), 8000u) << "the scan outweighs the headers";
  EXPECT_TRUE(Decode(whole.substr(0, whole.size() / 2)));
}

TEST(ImageDecode, EverythingElseIsRefused) {
  const std::string png = Encode(true, 4, 4, std::vector<uint32_t>(16, 0xFF808080));
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"nothing", ""},
      {"a BMP", "BM" + std::string(60, '\0')},
      {"a GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
      {"an 8-bit PNM", "P5\n1 1\n255\n\x01"},
      {"a PNG signature alone", png.substr(0, 8)},
      {"a PNG cut inside its data", png.substr(0, png.size() - 20)},
      {"a JPEG marker alone", "\xFF\xD8\xFF"},
      {"a side beyond the limit", BlackPng(IMAGE_DECODE::MAX_SIDE + 1, 1)},
      {"more pixels than the limit", BlackPng(8192, 2049)},
  };
  for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.what;
  EXPECT_TRUE(Decode(BlackPng(8192, 2048))) << "at the limit";
}

// A plain JPEG's size comes from its header, the same as its decoding gives, even when its data is cut
// short; nothing else gets a size.
TEST(ImageDecode, PlainJpegSizeIsReadFromTheHeaderOfJpegsOnly) {
  std::vector<uint32_t> noise(40 * 24);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
  const std::string jpeg = Encode(false, 40, 24, noise);
  for (const std::string& bytes : {jpeg, jpeg.substr(0, jpeg.size() * 3 / 4)}) {
    const auto size = IMAGE_DECODE::PlainJpegSize(bytes.data(), bytes.size());
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 40);
    EXPECT_EQ(size->height, 24);
    const std::optional<DECODED_IMAGE> image = Decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 40);
    EXPECT_EQ(image->height, 24);
  }
  const std::string png = Encode(true, 4, 4, std::vector<uint32_t>(16, 0xFF808080));
  for (const std::string& bytes : {png, std::string("\xFF\xD8\xFF"), jpeg.substr(0, 40), std::string()}) {
    EXPECT_FALSE(IMAGE_DECODE::PlainJpegSize(bytes.data(), bytes.size())) << bytes.size();
  }
}

// What the header reading accepts, decoding must not refuse: a header that reads over broken tables
// gives no size.
TEST(ImageDecode, PlainJpegSizeRefusesTablesNoDecoderCanStartWith) {
  for (const testutil::JPEG_TABLE_FAULT fault :
       {testutil::JPEG_TABLE_FAULT::NO_QUANT_TABLE, testutil::JPEG_TABLE_FAULT::MISSING_QUANT_TABLE,
        testutil::JPEG_TABLE_FAULT::OVERFULL_HUFFMAN}) {
    const std::string bytes = testutil::JpegWithBrokenTable(40, 24, fault);
    EXPECT_FALSE(Decode(bytes)) << int(fault);
    EXPECT_FALSE(IMAGE_DECODE::PlainJpegSize(bytes.data(), bytes.size())) << int(fault);
  }
}

// Once every row is decoded the image is whole: what follows the scan cannot refuse it, so that the
// header reading's word holds for files with trailing junk too.
TEST(ImageDecode, WhatFollowsTheScanDoesNotRefuseAWholeImage) {
  const std::string jpeg = Encode(false, 24, 16, std::vector<uint32_t>(24 * 16, 0xFF3060C0));
  ASSERT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
  const std::string scan = jpeg.substr(0, jpeg.size() - 2);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"another file after the first", jpeg + jpeg},
      {"a table of a wrong length after the scan", scan + std::string("\xFF\xC4\x00\x03\x00\xFF\xD9", 7)},
      {"no end marker", scan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(IMAGE_DECODE::PlainJpegSize(c.bytes.data(), c.bytes.size()));
    const std::optional<DECODED_IMAGE> image = Decode(c.bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 24);
    EXPECT_EQ(image->height, 16);
    EXPECT_NEAR(int(image->pixels[0] & 0xFF), 0xC0, 3);
  }
}

// Inputs that broke or starved the decoder before; each must be refused, by the header reading too.
TEST(ImageDecode, RegressionInputsAreRefused) {
  const std::filesystem::path dir = testutil::SourcePath("tests/fuzz/regressions/image");
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string bytes = testutil::ReadFile(entry.path().string());
    EXPECT_FALSE(Decode(bytes)) << entry.path();
    EXPECT_FALSE(IMAGE_DECODE::PlainJpegSize(bytes.data(), bytes.size())) << entry.path();
    ++count;
  }
  EXPECT_GT(count, 0);
}
