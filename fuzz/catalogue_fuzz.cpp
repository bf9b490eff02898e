// Fuzz target: the catalogue parser on any bytes a "Model.pra" could hold.
// A refusal must name the file; an accepted catalogue must hold only
// program text (UTF-8), finite numbers and lists consistent with its rows.
#include <cmath>
#include <set>
#include <utility>

#include "core/catalogue.h"
#include "fuzz_support.h"

using vs::fuzz::IsUtf8;
using vs::fuzz::Require;
using vs::fuzz::Shown;

namespace {

// True when no value is NaN or infinite. An empty array counts as all finite.
template <std::size_t N>
bool AllFinite(const std::array<double, N>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// Checks one accepted row: its texts are UTF-8, its fan-speed name equals FanSpeedCaption of its
// code, every coefficient and limit is finite, and Candidate is still false.
void CheckRow(const vs::ModelRecord& row) {
  for (const std::string* text : {&row.ModelName, &row.Frequency, &row.FanSpeedCode, &row.FanSpeedName,
                                  &row.SoundLevel, &row.TypeCode})
    Require(IsUtf8(*text), "row texts are UTF-8", Shown(*text));
  Require(row.FanSpeedName == vs::FanSpeedCaption(row.FanSpeedCode), "the fan-speed name follows its code",
          Shown(row.FanSpeedCode));
  Require(AllFinite(row.TempEffHeat) && AllFinite(row.TempEffCool) && AllFinite(row.EnthEffHeat) &&
              AllFinite(row.EnthEffCool) && AllFinite(row.AirVolumeCurve),
          "coefficients are finite", row.ModelName);
  Require(std::isfinite(row.AirVolumeThreshold) && std::isfinite(row.ReservedNumber) &&
              std::isfinite(row.MaxStaticPressure),
          "limits are finite", row.ModelName);
  Require(!row.Candidate, "no row is a candidate before the preference filter");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vs::CatalogueError error;
  const auto parsed = vs::ParseCatalogue(vs::fuzz::AsBytes(data, size), error);
  if (!parsed) {
    // A refusal's message must begin with the file name in double quotes followed by a space.
    Require(error.message.starts_with("\"Model.pra\" "), "a refusal names the file", Shown(error.message));
    Require(IsUtf8(error.message), "a refusal is UTF-8", Shown(error.message));
    return 0;
  }
  const vs::ProductCatalogue& rows = parsed->rows;
  // An accepted catalogue has at least one row and no more than kCatalogueMaxRows.
  Require(!rows.empty() && rows.size() <= vs::kCatalogueMaxRows, "the row count is within the limit");
  std::set<std::pair<std::string, std::string>> rowSupplies;
  for (const vs::ModelRecord& row : rows) {
    CheckRow(row);
    // Rows whose frequency is empty or "*" contribute no supply. The others contribute the voltage
    // as decimal text with the frequency, so 230 and "50" give ("230", "50").
    if (!row.Frequency.empty() && row.Frequency != "*")
      rowSupplies.emplace(std::to_string(row.Voltage), row.Frequency);
  }

  // Every power supply of a row is listed once, and nothing else is.
  std::set<std::pair<std::string, std::string>> listed;
  for (const vs::PowerSupply& s : parsed->supplies) {
    // emplace returns false for a second equal pair, so a duplicate supply fails. The label must
    // join the two parts, as in "230V 50Hz".
    Require(listed.emplace(s.Voltage, s.Frequency).second, "a power supply is listed once", s.Label);
    Require(s.Label == s.Voltage + "V " + s.Frequency + "Hz", "a power supply's label", s.Label);
  }
  // Set equality checks both ways: no row's supply is missing from the list, and no listed supply
  // lacks a row.
  Require(listed == rowSupplies, "the power supplies are those of the rows");

  const vs::ModelList names = vs::BuildModelNameList(rows);
  // The name list must begin with "ALL" and have at most one entry per row after it. Every Mark
  // starts at 0.
  Require(!names.empty() && names.front().Name == "ALL", "the model list starts with ALL");
  Require(names.size() <= rows.size() + 1, "the model list has at most one entry per row");
  for (const vs::ModelListEntry& entry : names) Require(entry.Mark == 0, "model-list marks start at 0");
  return 0;
}
