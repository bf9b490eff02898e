// The product data laid beside the program: the catalogue with its model-name
// and power-supply lists, and the price table. Loaded once, by one routine,
// for the program's start-up and for ventsizer-cli.
#pragma once

#include <string>

#include "core/catalogue.h"
#include "economics/price_list.h"

namespace vs {

class Prompt;

struct ProductData {
  ProductCatalogue Catalogue;
  ModelList Models;          // entry 0 "ALL", then the model names
  PowerSupplyList Supplies;  // the screens' entry n is element n - 1
  PriceTable Prices;         // entry 0 the settings, then one entry per model
};

// Whether the price list is read into the table, or the table stays all zero
// (a command that shows no prices need not depend on the file).
enum class PriceListRead { Read, Skip };

struct ProductLoad {
  // False when "Model.pra" is missing or garbled; the prompt has said which,
  // and the data is left empty.
  bool CatalogueLoaded = false;
  // A price list that could not be read: what loaded is kept, and the message
  // says why. The caller decides how to show it.
  PriceFileResult Prices;
};

// Loads, in this order: "Model.pra" of `folder` (a missing file shows "Search
// file is not found"), the model-name list, the price table sized to it, and
// unless skipped "Price.pra" (a missing price list is not an error).
// `folder` ends in "/".
ProductLoad LoadProductData(const std::string& folder, ProductData& data, Prompt& prompt,
                            PriceListRead prices = PriceListRead::Read);

}  // namespace vs
