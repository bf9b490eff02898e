// The shipped data ventsizer-cli works on: the catalogue with its model and
// power-supply lists and the price list, loaded from one folder.
#pragma once

#include <string>

#include "core/catalogue.h"
#include "economics/price_list.h"

namespace vs {
class Prompt;
}

namespace vs::cli {

struct CliData {
  std::string folder;  // ends in "/"
  ProductCatalogue catalogue;
  ModelList models;
  PowerSupplyList supplies;
  PriceTable prices;  // filled only when asked for
};

// Loads "Model.pra" (and "Price.pra" when `withPrices`) from `folder`.
// Messages go through `prompt`; a missing or garbled file throws a CliError
// with exit status 3.
CliData LoadCliData(const std::string& folder, Prompt& prompt, bool withPrices);

// The 0-based position of the power supply whose label is `label` (compared
// without surrounding blanks, case-insensitive); a usage error naming the
// labels when there is none. An empty label chooses entry 1 (position 0).
int PowerSupplyPosition(const PowerSupplyList& supplies, const std::string& label, const std::string& option);

}  // namespace vs::cli
