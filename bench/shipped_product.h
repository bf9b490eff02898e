// The shipped catalogue and power supplies, loaded once from the program's
// folder, for the benchmarks that drive the selection screen.
#pragma once

#include <string>

#include "app/product_data.h"
#include "core/prompt.h"

namespace vs::bench {

inline const ProductData& ShippedProduct() {
  static const ProductData data = [] {
    ProductData d;
    SilentPrompt prompt;
    LoadProductData(std::string(VS_DIST_DIR) + "/", d, prompt, PriceListRead::Skip);
    return d;
  }();
  return data;
}

}  // namespace vs::bench
