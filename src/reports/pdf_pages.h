// Where a sheet taller than a page is cut: between rows, never through a
// picture that fits on a page.
#pragma once

#include <utility>
#include <vector>

namespace vs {

struct PdfPage {
  double top = 0;     // points from the sheet's top, included
  double bottom = 0;  // excluded
};

// `bottoms`: the possible cuts (the rows' lower edges, ascending); `pictures`:
// the spans (top, bottom) no cut may go through; `pageHeight`: what one page
// holds. The pages cover everything down to the last bottom.
std::vector<PdfPage> SplitIntoPages(const std::vector<double>& bottoms,
                                    const std::vector<std::pair<double, double>>& pictures, double pageHeight);

}  // namespace vs
