// The checked formatter with a table text as the format: the conversions are read, and the text is
// formatted with arguments of its own signature, with a wrong signature, and shown literally.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ST/files/TEXT_FORMAT.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)fuzz::Folder();  // the log lines go nowhere
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  (void)TEXT_FORMAT::Literal(format);
  const std::optional<std::string> signature = TEXT_FORMAT::Conversions(format);
  std::vector<TEXT_ARG> args;
  if (signature) {
    for (char kind : *signature) {
      if (kind == 'd') args.emplace_back(-2147483647 - 1);
      else if (kind == 'f') args.emplace_back(-1.0e308);
      else args.emplace_back("text");
    }
    (void)TEXT_FORMAT::FormatList("fuzz", format, *signature, args);
  }
  const TEXT_ARG one[] = {TEXT_ARG(7)};
  (void)TEXT_FORMAT::FormatList("fuzz", format, "d", one);
  (void)TEXT_FORMAT::FormatList("fuzz", format, "", {});
  return 0;
}
