// Which specification sheets the catalogue calls for: one per model and
// frequency text, holding that model's rows for each voltage in the order
// the catalogue gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace docs {

struct SheetSupply {
  std::int32_t voltage = 0;
  std::vector<const vs::ModelRecord*> rows;  // into the catalogue
};

struct SheetGroup {
  std::string model;
  std::string frequency;  // "*": every frequency
  std::vector<SheetSupply> supplies;
};

// In order of first appearance; a model listed in two blocks gets one sheet
// per frequency all the same.
std::vector<SheetGroup> GroupSheets(const vs::ProductCatalogue& catalogue);

// The air volume of one unit (m3/h) of `row` at `pressurePa`, 0 past the end
// of its curve.
double CurveAirVolume(const vs::ModelRecord& row, double pressurePa);
// The pressure (Pa) at which the row's curve first reaches 0 m3/h, to a
// tenth of a pascal; nullopt for a row without curve, or one still
// delivering at 5000 Pa.
std::optional<double> ShutOffPressure(const vs::ModelRecord& row);

}  // namespace docs
