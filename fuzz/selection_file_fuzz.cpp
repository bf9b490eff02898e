// Fuzz target: reading a selection file from any bytes. The first byte picks
// the catalogue's model count (0 to 7), the rest is the file. A file that
// reads must write back, and what it writes must read back to the same bytes.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "selection/selection_file.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t models = data[0] % 8;
  const std::string_view bytes = vs::fuzz::AsBytes(data + 1, size - 1);
  std::string reason;
  const auto file = vs::DecodeSelectionFile(bytes, models, reason);
  if (!file) {
    Require(!reason.empty(), "a refused file says why");
    return 0;
  }
  Require(file->models.size() == models + 1, "one model-list entry per model and ALL");
  const auto written = vs::EncodeSelectionFile(*file, reason);
  Require(written.has_value(), "a file that reads writes back", reason);
  Require(written->size() == vs::SelectionFileSize(models), "a written file has the format's length");
  const auto again = vs::DecodeSelectionFile(*written, models, reason);
  Require(again.has_value(), "a written file reads back", reason);
  const auto rewritten = vs::EncodeSelectionFile(*again, reason);
  Require(rewritten && *rewritten == *written, "a file reads back to the same bytes", Shown(*written));
  return 0;
}
