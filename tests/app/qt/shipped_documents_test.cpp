// The documents the build lays beside the programs: the two user guides and
// a specification sheet for every model and frequency of the shipped
// catalogue, each a PDF file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/documents.h"
#include "core/catalogue.h"
#include "core/file_reader.h"

namespace vs {
namespace {

constexpr std::uint64_t kMaxBytes = 64u << 20;

std::string Dist(const std::string& name) { return (std::filesystem::path(VS_DIST_DIR) / name).string(); }

void ExpectPdf(const std::string& name) {
  SCOPED_TRACE(name);
  const ReadResult file = ReadWholeFile(Dist(name), kMaxBytes);
  ASSERT_TRUE(file.ok()) << file.message;
  EXPECT_EQ(file.bytes.substr(0, 4), "%PDF");
  // A whole file ends with the end-of-file mark, not in the middle of a page.
  EXPECT_NE(file.bytes.find("%%EOF", file.bytes.size() > 64 ? file.bytes.size() - 64 : 0), std::string::npos);
}

TEST(ShippedDocuments, SelectionGuideIsThere) { ExpectPdf(SelectionHelpName()); }

TEST(ShippedDocuments, CalculationGuideIsThere) { ExpectPdf(CalculationHelpName()); }

TEST(ShippedDocuments, EverySheetTheCatalogueCallsForIsThere) {
  const ReadResult file = ReadWholeFile(Dist("Model.pra"), kMaxBytes);
  ASSERT_TRUE(file.ok()) << file.message;
  CatalogueError error;
  const auto catalogue = ParseCatalogue(file.bytes, error);
  ASSERT_TRUE(catalogue) << error.message;

  std::set<std::pair<std::string, std::string>> sheets;
  for (const ModelRecord& row : catalogue->rows) sheets.insert({row.ModelName, row.Frequency});
  ASSERT_FALSE(sheets.empty());
  bool anyFrequency = false;
  for (const auto& [model, frequency] : sheets) {
    anyFrequency |= frequency == "*";
    ExpectPdf(SpecificationSheetName(model, frequency));
  }
  // The shipped catalogue holds both kinds of names.
  EXPECT_TRUE(anyFrequency);
  EXPECT_GT(sheets.size(), 1u);
}

}  // namespace
}  // namespace vs
