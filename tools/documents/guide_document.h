// A user guide written in Markdown, laid out on A4 pages with a running
// footer (the guide's title and the page number).
#pragma once

#include <QString>

namespace docs {

class PageOutput;

// Lays out `markdown` and adds its pages to `out`.
void AddGuidePages(const QString& markdown, const QString& footerTitle, PageOutput& out);

}  // namespace docs
