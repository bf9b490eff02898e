// The shipped data ventsizer-cli works on: the program's product data,
// loaded from one folder by the program's own load.
#pragma once

#include <string>

#include "app/product_data.h"
#include "ui/selection/selection_driver.h"

namespace vs {
class Prompt;
}

namespace vs::cli {

struct CliData {
  std::string folder;   // ends in "/"
  ProductData product;  // prices all zero unless asked for
};

// LoadProductData of `folder`, reading "Price.pra" only when `withPrices`.
// Messages go through `prompt`; a catalogue that cannot be used or a price
// list that cannot be read throws a CliError with exit status 3.
CliData LoadCliData(const std::string& folder, Prompt& prompt, bool withPrices);

// The 0-based position of the power supply whose label is `label` (compared
// without surrounding blanks, case-insensitive); a usage error naming the
// labels when there is none. An empty label chooses entry 1 (position 0).
int PowerSupplyPosition(const PowerSupplyList& supplies, const std::string& label, const std::string& option);

// A usage error naming the first model of `marks` the catalogue lacks.
void RequireKnownModels(const CliData& data, const ModelMarks& marks);

}  // namespace vs::cli
