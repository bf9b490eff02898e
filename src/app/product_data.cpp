// The one load of the shipped product data (see product_data.h).
#include "app/product_data.h"

namespace vs {

ProductLoad LoadProductData(const std::string& folder, ProductData& data, Prompt& prompt, PriceListRead prices) {
  data = ProductData{};
  ProductLoad load;
  if (!LoadCatalogue(folder + "Model.pra", data.Catalogue, data.Supplies, prompt)) return load;
  load.CatalogueLoaded = true;
  data.Models = BuildModelNameList(data.Catalogue);
  data.Prices = SizePriceTable(data.Models);
  if (prices == PriceListRead::Read) load.Prices = LoadPriceFile(folder + "Price.pra", data.Prices);
  return load;
}

}  // namespace vs
