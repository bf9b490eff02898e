// Fuzz target: reading a calculation file from any bytes. The first byte
// picks the record length in force (148 to 163), the rest is the file, read
// at that length or any other its size allows. A file that reads must write
// back at the length it was read with, and that must read back to the same
// bytes.
#include <cmath>
#include <string>

#include "economics/calculation_file.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t inForce = vs::kMinCalculationRecordLength + data[0] % 16;
  const std::string_view bytes = vs::fuzz::AsBytes(data + 1, size - 1);
  std::string reason;
  std::size_t used = 0;
  const auto file = vs::DecodeCalculationFileAnyLength(bytes, inForce, {}, reason, &used);
  if (!file) {
    Require(!reason.empty(), "a refused file says why");
    return 0;
  }
  Require(used >= vs::kMinCalculationRecordLength && bytes.size() <= 13 * used, "the length read holds the file");
  Require(std::isfinite(file->staticPressure) && std::isfinite(file->heating.Cop), "numbers read are finite");
  const auto written = vs::EncodeCalculationFile(*file, used, reason);
  Require(written.has_value(), "a file that reads writes back", reason);
  Require(written->size() == 13 * used, "a written file has thirteen records");
  const auto again = vs::DecodeCalculationFile(*written, used, reason);
  Require(again.has_value(), "a written file reads back", reason);
  const auto rewritten = vs::EncodeCalculationFile(*again, used, reason);
  Require(rewritten && *rewritten == *written, "a file reads back to the same bytes", Shown(*written));
  return 0;
}
