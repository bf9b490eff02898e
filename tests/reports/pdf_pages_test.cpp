// Where a report's sheet is cut into pages.
#include <gtest/gtest.h>

#include "reports/pdf_pages.h"

namespace vs {
namespace {

// Gives the running bottom edge of each of count equal rows: Rows(10, 10) is 10, 20, …, 100.
std::vector<double> Rows(int count, double height) {
  std::vector<double> bottoms;
  for (int i = 1; i <= count; ++i) bottoms.push_back(i * height);
  return bottoms;
}

// A cut falls at the last row bottom that fits: height 45 gives 40 and 80. A picture across it,
// such as 30 to 50, pulls the cut up to its top. A picture that starts at the page top cannot move
// the cut, so it is split.
TEST(SplitIntoPages, CutsBetweenRowsAndAbovePictures) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> pictures;
    double pageHeight;
    std::vector<std::pair<double, double>> pages;
  } cases[] = {
      {"fits on one page", {}, 1000, {{0, 100}}},
      {"cut at the last row edge on the page", {}, 45, {{0, 40}, {40, 80}, {80, 100}}},
      {"a picture across the cut moves it up", {{30, 50}}, 45, {{0, 30}, {30, 70}, {70, 100}}},
      {"a picture at the page's top stays and is cut when taller than a page", {{0, 70}}, 45,
       {{0, 40}, {40, 80}, {80, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PdfPage> pages = SplitIntoPages(Rows(10, 10), c.pictures, c.pageHeight);
    ASSERT_EQ(pages.size(), c.pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
      EXPECT_EQ(pages[i].top, c.pages[i].first) << i;
      EXPECT_EQ(pages[i].bottom, c.pages[i].second) << i;
    }
  }
}

// No rows, or a zero page height, give no pages at all.
TEST(SplitIntoPages, NothingToLayOut) {
  EXPECT_TRUE(SplitIntoPages({}, {}, 100).empty());
  EXPECT_TRUE(SplitIntoPages(Rows(3, 10), {}, 0).empty());
}

}  // namespace
}  // namespace vs
