// ventsizer-cli on the program's product-data load: which commands read the
// price list, and the exit status when it cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_error.h"
#include "cli_test_support.h"
#include "support/temp_dir.h"

namespace vs::cli::test {
namespace {

TEST(CliData, OnlyCalcReadsThePriceList) {
  vs::test::TempDir dir;
  std::filesystem::copy_file(DistFolder() + "Model.pra", dir.path() / "Model.pra");
  const std::string data = dir.path().string();

  CliOutcome o = RunCommand({"calc", "--data", data}, false);
  EXPECT_EQ(o.status, kExitOk) << "no price list yet is not an error: " << o.err;

  std::filesystem::create_directory(dir.path() / "Price.pra");
  o = RunCommand({"calc", "--data", data}, false);
  EXPECT_EQ(o.status, kExitData);
  EXPECT_NE(o.err.find("cannot use the price list"), std::string::npos) << o.err;
  EXPECT_TRUE(o.out.empty());

  o = RunCommand({"select", "--data", data}, false);
  EXPECT_EQ(o.status, kExitOk) << o.err;
  EXPECT_TRUE(o.err.empty()) << o.err;
}

}  // namespace
}  // namespace vs::cli::test
