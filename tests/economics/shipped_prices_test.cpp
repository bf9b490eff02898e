// The shipped "Price.pra", read the way start-up reads it: the model list of
// the shipped catalogue sizes the table, then the price list fills it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue.h"
#include "core/prompt.h"
#include "economics/price_list.h"

namespace vs {
namespace {

// Listed in catalogue order, so the loop in the first test can require each model to cost more
// than the one before it.
const char* const kModels[] = {"AV-150", "AV-250", "AV-350", "AV-500",  "AV-650", "AV-800",
                               "AV-1000", "AV-1300", "AV-1600", "AV-2000", "AV-FLEX"};

// A priced model has three positive prices, ordered Aerivo above Sensible above Conventional; the
// model name is streamed so a failure says which model broke the order.
void ExpectPriced(const PriceEntry& e) {
  EXPECT_GT(e.AerivoPrice, e.SensiblePrice) << e.ModelName;
  EXPECT_GT(e.SensiblePrice, e.ConventionalPrice) << e.ModelName;
  EXPECT_GT(e.ConventionalPrice, 0) << e.ModelName;
}

TEST(ShippedPricesTest, EveryModelHasItsThreePrices) {
  const std::string path = VS_DIST_DIR "/Price.pra";
  ASSERT_TRUE(std::filesystem::exists(path));
  // Entry 0, named "ALL", carries the table-wide settings checked below rather than prices, so the
  // models follow from index 1.
  ModelList models{{0, "ALL"}};
  for (const char* m : kModels) models.push_back({0, m});
  PriceTable table = SizePriceTable(models);
  ASSERT_TRUE(LoadPriceFile(path, table).ok);

  EXPECT_EQ(table[0].CurrencySymbol, "$");
  EXPECT_EQ(table[0].ShowSensible, 1);
  EXPECT_EQ(table[0].UseDefaultSensible, 0);
  EXPECT_EQ(table[0].UseDefaultConventional, 0);
  EXPECT_EQ(table[0].PercentSensible, 70);
  EXPECT_EQ(table[0].PercentConventional, 40);
  // Starts at 1 to skip the settings entry; from index 2 on, each Aerivo price must exceed the
  // previous model's.
  for (std::size_t k = 1; k < table.size(); ++k) {
    ExpectPriced(table[k]);
    if (k > 1) {
      EXPECT_GT(table[k].AerivoPrice, table[k - 1].AerivoPrice) << table[k].ModelName;
    }
  }
  // Twelve records: one for "ALL" and one for each of the eleven models, so a record added to or
  // dropped from the file fails here.
  EXPECT_EQ(std::filesystem::file_size(path), 12 * kPriceRecordSize);
}

TEST(ShippedPricesTest, CoversEveryModelOfTheShippedCatalogue) {
  ProductCatalogue catalogue;
  PowerSupplyList supplies;
  SilentPrompt prompt;
  ASSERT_TRUE(LoadCatalogue(VS_DIST_DIR "/Model.pra", catalogue, supplies, prompt));
  // Sized from the model names in "Model.pra" instead of the fixed list, so a catalogue model with
  // no price record fails the price checks.
  PriceTable table = SizePriceTable(BuildModelNameList(catalogue));
  // A table holding only entry 0 would let the loop below pass without checking any price.
  ASSERT_GT(table.size(), 1u);
  ASSERT_TRUE(LoadPriceFile(VS_DIST_DIR "/Price.pra", table).ok);
  for (std::size_t k = 1; k < table.size(); ++k) ExpectPriced(table[k]);
}

}  // namespace
}  // namespace vs
