// The one load of the product data shared by the program and ventsizer-cli.
#include "app/product_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace vs {
namespace {

class ProductDataLoad : public ::testing::Test {
 protected:
  std::string Folder() const { return dir.path().string() + "/"; }
  void CopyShipped(const char* name) const {
    std::filesystem::copy_file(std::filesystem::path(VS_DIST_DIR) / name, dir.path() / name);
  }
  // Data left from an earlier load, which a failed load must not keep.
  static ProductData Stale() {
    ProductData d;
    d.Catalogue.resize(2);
    d.Models = {{0, "ALL"}, {1, "OLD"}};
    d.Supplies = {{"230", "50", "230V 50Hz"}};
    d.Prices.resize(2);
    return d;
  }
  test::TempDir dir;
  test::ScriptedPrompt prompt;
};

TEST_F(ProductDataLoad, AnUnusableCatalogueLeavesNothingAndReadsNoPrices) {
  const struct {
    const char* what;
    const char* catalogue;  // nullptr: no file
    const char* message;    // a part of the one message shown
  } cases[] = {
      {"missing", nullptr, "Search file is not found"},
      {"garbled", "too short to hold a row\r\n", "Model.pra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir folder;
    test::ScriptedPrompt shown;
    if (c.catalogue) folder.Write("Model.pra", c.catalogue);
    std::filesystem::create_directory(folder.path() / "Price.pra");  // would fail if it were read
    ProductData data = Stale();
    const ProductLoad load = LoadProductData(folder.path().string() + "/", data, shown);
    EXPECT_FALSE(load.CatalogueLoaded);
    EXPECT_TRUE(load.Prices.ok);
    ASSERT_EQ(shown.shown.size(), 1u);
    EXPECT_NE(shown.shown[0].text.find(c.message), std::string::npos) << shown.shown[0].text;
    EXPECT_TRUE(data.Catalogue.empty());
    EXPECT_TRUE(data.Models.empty());
    EXPECT_TRUE(data.Supplies.empty());
    EXPECT_TRUE(data.Prices.empty());
  }
}

TEST_F(ProductDataLoad, ListsAndPriceTableFollowTheCatalogue) {
  CopyShipped("Model.pra");
  CopyShipped("Price.pra");
  ProductData data;
  const ProductLoad load = LoadProductData(Folder(), data, prompt);
  ASSERT_TRUE(load.CatalogueLoaded);
  EXPECT_TRUE(load.Prices.ok);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_FALSE(data.Supplies.empty());
  ASSERT_GE(data.Models.size(), 2u);
  EXPECT_EQ(data.Models[0].Name, "ALL");
  EXPECT_EQ(data.Models[1].Name, data.Catalogue[0].ModelName);
  ASSERT_EQ(data.Prices.size(), data.Models.size());
  EXPECT_GT(data.Prices[1].AerivoPrice, 0);
}

TEST_F(ProductDataLoad, PriceListMissingSkippedOrUnreadable) {
  CopyShipped("Model.pra");
  const struct {
    const char* what;
    bool priceFile;
    bool unreadable;  // a folder where the file should be
    PriceListRead read;
    bool ok;
  } cases[] = {
      {"missing", false, false, PriceListRead::Read, true},
      {"skipped", true, false, PriceListRead::Skip, true},
      {"skipped though unreadable", false, true, PriceListRead::Skip, true},
      {"unreadable", false, true, PriceListRead::Read, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.path() / "Price.pra");
    if (c.priceFile) CopyShipped("Price.pra");
    if (c.unreadable) std::filesystem::create_directory(dir.path() / "Price.pra");
    ProductData data;
    const ProductLoad load = LoadProductData(Folder(), data, prompt, c.read);
    ASSERT_TRUE(load.CatalogueLoaded);
    EXPECT_EQ(load.Prices.ok, c.ok);
    EXPECT_EQ(load.Prices.message.empty(), c.ok);
    if (!c.ok) {
      EXPECT_NE(load.Prices.message.find("Price.pra"), std::string::npos) << load.Prices.message;
    }
    // The table is sized in every case; nothing was read into it.
    ASSERT_EQ(data.Prices.size(), data.Models.size());
    EXPECT_EQ(data.Prices[1].ModelName, data.Models[1].Name);
    EXPECT_EQ(data.Prices[1].AerivoPrice, 0);
  }
  EXPECT_TRUE(prompt.shown.empty());  // the caller decides how to show a price-list fault
}

}  // namespace
}  // namespace vs
