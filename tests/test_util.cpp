#include "test_util.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testutil {

std::string g_tempRoot;

const std::string& TempRoot() { return g_tempRoot; }

std::string MakeTempDir(const std::string& prefix) {
  std::string tmpl = g_tempRoot + "/" + prefix + "XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  return buf.data();
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteBmp(const std::string& path, int width, int height, uint32_t argb) {
  std::string b;
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const uint32_t pixels = static_cast<uint32_t>(width * height * 4);
  b += "BM";
  put(54 + pixels, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(-height), 4);  // top row first
  put(1, 2);
  put(32, 2);
  put(0, 4);
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  for (int i = 0; i < width * height; ++i) put(argb, 4);
  WriteFile(path, b);
}

bool MakePack(const std::string& pack, const std::string& folder, const std::string& password) {
  // zip appends ".zip" to a name without extension, so it writes under that name first.
  const std::string temp = pack + ".zip";
  const std::string command =
      "cd '" + folder + "' && zip -q -j -P '" + password + "' '" + temp + "' * >/dev/null 2>&1 && mv '" + temp + "' '" + pack + "'";
  return std::system(command.c_str()) == 0;
}

std::string SourcePath(const std::string& relative) { return std::string(ST_TEST_SOURCE_DIR) + "/" + relative; }

}  // namespace testutil
