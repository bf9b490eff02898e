// Fuzz target: "Price.pra" loading from any bytes, then saving and loading
// again. Loading an existing file never fails; what a save writes must load
// back to the same table; a refused save leaves no file behind.
#include <filesystem>
#include <system_error>

#include "economics/price_list.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;
namespace fs = std::filesystem;

namespace {

// Names of the shipped price list, so the seeds' records are matched.
vs::ModelList Models() {
  vs::ModelList models{{0, "ALL"}};
  for (const char* name : {"AV-150", "AV-500", "AV-1000", "AV-2000", "AV-FLEX", "AV-500"})
    models.push_back({0, name});
  return models;
}

// Nothing but the given files may be left in the folder: no temporary file.
void RequireOnly(const fs::path& folder, std::initializer_list<fs::path> files) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool expected = false;
    for (const fs::path& f : files) expected = expected || entry.path() == f;
    Require(expected, "a save leaves no other file behind", entry.path().string());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path folder = vs::fuzz::ScratchFolder();
  const fs::path input = folder / "Price.pra", first = folder / "first.pra", second = folder / "second.pra";
  std::error_code ec;
  fs::remove(first, ec);
  fs::remove(second, ec);
  vs::fuzz::WriteFile(input, vs::fuzz::AsBytes(data, size));

  const vs::ModelList models = Models();
  vs::PriceTable table = vs::SizePriceTable(models);
  const vs::PriceFileResult loaded = vs::LoadPriceFile(input.string(), table);
  Require(loaded.ok, "an existing, readable price list loads", loaded.message);
  Require(table.size() == models.size(), "loading keeps the table's size");
  for (std::size_t k = 1; k < table.size(); ++k)
    Require(table[k].ModelName == models[k].Name, "loading keeps the entries' names", Shown(table[k].ModelName));

  const vs::PriceFileResult saved = vs::SavePriceFile(first.string(), table);
  if (!saved.ok) {
    // A model entry may carry a record's long currency symbol that no longer
    // fits beside its own name; the save is refused as a whole.
    Require(!saved.message.empty(), "a refused save says why");
    RequireOnly(folder, {input});
    return 0;
  }
  RequireOnly(folder, {input, first});
  const std::string written = vs::fuzz::ReadFile(first);
  Require(written.size() == table.size() * vs::kPriceRecordSize, "one record per entry");

  vs::PriceTable again = vs::SizePriceTable(models);
  Require(vs::LoadPriceFile(first.string(), again).ok, "a saved price list loads");
  Require(vs::SavePriceFile(second.string(), again).ok, "a loaded saved price list saves");
  Require(vs::fuzz::ReadFile(second) == written, "a saved price list loads back to the same table");
  return 0;
}
