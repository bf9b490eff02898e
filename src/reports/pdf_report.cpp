/*
 * Renders a report's cells and pictures to PDF in the template's layout. SheetGrid turns the
 * layout's column widths and row heights into edges in points. Write takes the paper inside the
 * template's margins and shrinks the sheet to one page's width. It lets SplitIntoPages choose cuts
 * from the row bottoms and picture spans, and for each page draws the template's texts, the
 * report's cells, the pictures as SVG and a footer.
 */
#include "reports/pdf_report.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "app/version.h"
#include "reports/pdf_pages.h"
#include "reports/report_pictures.h"
#include "reports/xlsx/sheet_layout.h"

namespace vs {

namespace {

// Smaller template margins are raised to these: a left margin of 10 points becomes 18, a bottom
// margin of 20 becomes 24.
constexpr double kMinMargin = 18;     // points at least around the sheet
constexpr double kFooterHeight = 24;  // points at least under the sheet, for the footer
constexpr double kPadding = 2;        // points between a cell's edge and its text

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Where the sheet's columns and rows lie, in points from its upper left corner.
class SheetGrid {
 public:
  // Edges start at 0 and add one size per column or row, so widths 48 and 60 give left edges 0, 48
  // and 108. Sizes the layout lacks default to 48 and 12.75 points.
  explicit SheetGrid(const SheetLayout& layout) {
    left_.push_back(0);
    for (int c = 0; c < layout.lastColumn; ++c) left_.push_back(left_.back() + Width(layout, c));
    top_.push_back(0);
    for (int r = 0; r < layout.lastRow; ++r) top_.push_back(top_.back() + Height(layout, r));
  }
  // Columns and rows count from 1; beyond the print area they keep the last size.
  double Left(int column) const { return Edge(left_, column); }
  double Top(int row) const { return Edge(top_, row); }
  double Width() const { return left_.back(); }
  double Height() const { return top_.back(); }
  int Rows() const { return static_cast<int>(top_.size()) - 1; }
  int Columns() const { return static_cast<int>(left_.size()) - 1; }

 private:
  static double Width(const SheetLayout& layout, int index) {
    return index < static_cast<int>(layout.columnWidths.size()) ? layout.columnWidths[index] : 48;
  }
  static double Height(const SheetLayout& layout, int index) {
    return index < static_cast<int>(layout.rowHeights.size()) ? layout.rowHeights[index] : 12.75;
  }
  // A 1-based index up to one past the last size reads its edge directly, and 0 or less reads 0.
  // Farther indexes extend by the last size: edges 0, 12.75, 30 give Top(5) = 30 + 2 × 17.25 =
  // 64.5.
  static double Edge(const std::vector<double>& edges, int index) {
    const int last = static_cast<int>(edges.size()) - 1;
    if (index - 1 <= last) return edges[static_cast<std::size_t>(std::max(0, index - 1))];
    const double step = last > 0 ? edges[last] - edges[last - 1] : 12.75;
    return edges.back() + step * (index - 1 - last);
  }
  std::vector<double> left_, top_;
};

// Red, green and blue come from bits 16 to 23, 8 to 15 and 0 to 7. The top byte is ignored, so
// 0xFF336699 and 0x00336699 give the same colour.
QColor Colour(std::uint32_t argb) {
  return QColor((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

class PdfSheet {
 public:
  PdfSheet(const ReportContent& content, const ReportSources& sources, const SheetLayout& layout,
           const PdfReportOptions& options)
      : content_(content), sources_(sources), layout_(layout), options_(options), grid_(layout) {
    // The language's face where it has one, else each cell's own.
    family_ = Q(options.family);
    // Keyed by (row, column) for Occupied and Bottoms; a later cell at the same place replaces the
    // earlier one in this map.
    for (const ReportCell& cell : content.cells) used_[{cell.at.row, cell.at.column}] = &cell;
    for (const auto& [at, text] : layout.texts) fixed_[{at.row, at.column}] = text;
  }

  QByteArray Write() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);  // a device unit is a point
    // The whole page is painted: the sheet inside the template's margins,
    // the footer in the bottom margin, where a spreadsheet prints its own.
    pdf.setPageLayout(QPageLayout(QPageSize(options_.paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4),
                                  QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
    pdf.setTitle(Q(options_.title));
    pdf.setCreator(Q("ventsizer " + options_.version));

    const QRectF paper = pdf.pageLayout().fullRectPoints();
    const PageSetup& setup = layout_.page;
    const QRectF page = paper.adjusted(std::max(setup.marginLeft, kMinMargin), std::max(setup.marginTop, kMinMargin),
                                       -std::max(setup.marginRight, kMinMargin),
                                       -std::max(setup.marginBottom, kFooterHeight));
    // One page wide, as the template prints.
    const double scale = std::min(1.0, page.width() / grid_.Width());
    const std::vector<PdfPage> pages = SplitIntoPages(Bottoms(), PictureSpans(), page.height() / scale);

    QPainter painter(&pdf);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) pdf.newPage();
      painter.save();
      // The order matters: move to the page's corner, scale, then lift the sheet so pages[i].top
      // lands at that corner. The clip, in sheet coordinates, hides whatever lies below the cut.
      painter.translate(page.topLeft());
      painter.scale(scale, scale);
      painter.translate(0, -pages[i].top);
      painter.setClipRect(QRectF(0, pages[i].top, grid_.Width(), pages[i].bottom - pages[i].top));
      DrawCells(painter, pages[i]);
      DrawPictures(painter, pages[i]);
      // Restored before the footer, so the footer is drawn in unscaled paper points, in the band
      // between the page area's bottom and the paper's edge.
      painter.restore();
      Footer(painter, QRectF(page.left(), page.bottom(), page.width(), paper.bottom() - page.bottom()),
             static_cast<int>(i) + 1, static_cast<int>(pages.size()));
    }
    painter.end();
    return bytes;
  }

 private:
  // The rows' lower edges, so a page ends between two rows.
  // Empty rows after the last text or picture make no page of their own.
  std::vector<double> Bottoms() const {
    // The end is the lowest bottom among the rows with non-empty report text, any template text's
    // row and any picture; a last text in row 10 gives Top(11). Picture bottoms also become cuts,
    // and the sorted list may hold repeats.
    double end = 0;
    for (const auto& [at, cell] : used_)
      if (!cell->text.empty()) end = std::max(end, grid_.Top(at.first + 1));
    for (const auto& fixed : fixed_) end = std::max(end, grid_.Top(fixed.first.first + 1));
    std::vector<double> bottoms;
    for (const auto& span : PictureSpans()) {
      bottoms.push_back(span.second);
      end = std::max(end, span.second);
    }
    for (int r = 1; grid_.Top(r + 1) < end; ++r) bottoms.push_back(grid_.Top(r + 1));
    bottoms.push_back(end);
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
  }

  // The anchor cell's upper left corner, moved by left and top, with the picture's size, all in
  // points.
  QRectF PictureRect(const ReportPicture& picture) const {
    return QRectF(grid_.Left(picture.anchor.column) + picture.left, grid_.Top(picture.anchor.row) + picture.top,
                  picture.width, picture.height);
  }

  std::vector<std::pair<double, double>> PictureSpans() const {
    std::vector<std::pair<double, double>> spans;
    for (const ReportPicture& picture : content_.pictures) {
      const QRectF r = PictureRect(picture);
      spans.emplace_back(r.top(), r.bottom());
    }
    return spans;
  }

  // A report cell counts even when its text is empty, so it stops a neighbour's run-on.
  bool Occupied(int row, int column) const {
    return used_.count({row, column}) > 0 || fixed_.count({row, column}) > 0;
  }

  // A left-aligned text runs on over the empty cells to its right, as in a
  // spreadsheet.
  double RunTo(int row, int column) const {
    // A text in B, with C and D free and E occupied, runs to Left(E), the right edge of D. At the
    // grid's last column it stops there.
    int last = column;
    while (last < grid_.Columns() && !Occupied(row, last + 1)) ++last;
    return grid_.Left(last + 1);
  }

  // Template texts go first, so a report cell at the same place paints over them.
  void DrawCells(QPainter& painter, const PdfPage& page) const {
    for (const auto& [at, text] : fixed_) DrawCell(painter, page, CellRef{at.first, at.second}, text, false);
    for (const ReportCell& cell : content_.cells) DrawCell(painter, page, cell.at, cell.text, cell.isNumber);
  }

  // A cell as the spreadsheet program prints it, in the template's look:
  // its font, alignment and wrapping, over its merged range if it starts one.
  void DrawCell(QPainter& painter, const PdfPage& page, CellRef at, const std::string& text, bool number) const {
    const double top = grid_.Top(at.row);
    // A cell is drawn only on the page where its top edge falls, and a cell with no text draws
    // nothing.
    if (top < page.top || top >= page.bottom || text.empty()) return;
    const CellLook& look = layout_.Look(at);
    // A non-empty family_ replaces every cell's font name; size, weight, slant and colour stay the
    // template's.
    QFont font(family_.isEmpty() ? Q(look.fontName) : family_);
    font.setPointSizeF(look.fontSize);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    painter.setFont(font);
    painter.setPen(Colour(look.color));

    // A cell that starts a merged range gets a box over the whole range, out to the last cell's
    // right and bottom edges.
    CellRef last = at;
    const SheetCell* listed = layout_.Cell(at);
    if (listed && listed->merged) last = listed->merged->last;
    QRectF box(grid_.Left(at.column), top, grid_.Left(last.column + 1) - grid_.Left(at.column),
               grid_.Top(last.row + 1) - top);
    int flags = 0;
    switch (look.horizontal) {
      case HorizontalAlignment::Left: flags |= Qt::AlignLeft; break;
      case HorizontalAlignment::Center: flags |= Qt::AlignHCenter; break;
      case HorizontalAlignment::Right: flags |= Qt::AlignRight; break;
      case HorizontalAlignment::General: flags |= number ? Qt::AlignRight : Qt::AlignLeft; break;
    }
    switch (look.vertical) {
      case VerticalAlignment::Top: flags |= Qt::AlignTop; break;
      case VerticalAlignment::Center: flags |= Qt::AlignVCenter; break;
      case VerticalAlignment::Bottom: flags |= Qt::AlignBottom; break;
    }
    // Run-on applies only to unwrapped, left-aligned cells that start no merged range.
    if (look.wrap) {
      flags |= Qt::TextWordWrap;
    } else if ((flags & Qt::AlignLeft) && last == at) {
      // A left-aligned text runs on over the empty cells to its right.
      box.setRight(RunTo(at.row, at.column));
    }
    box.adjust(kPadding, 0, -kPadding, -1);
    painter.drawText(box, flags, Q(text));
  }

  // A picture belongs to the page where its top lies, and any part below that page's cut is
  // clipped. Each picture is painted afresh from the screens as SVG.
  void DrawPictures(QPainter& painter, const PdfPage& page) const {
    for (const ReportPicture& picture : content_.pictures) {
      const QRectF box = PictureRect(picture);
      if (box.top() < page.top || box.top() >= page.bottom) continue;
      QSvgRenderer svg(ReportPictureSvg(picture, sources_));
      svg.render(&painter, box);
    }
  }

  // Project and date, page, program and version, in the middle of `band`.
  void Footer(QPainter& painter, const QRectF& band, int number, int count) const {
    QFont font(family_.isEmpty() ? QStringLiteral("Liberation Sans") : family_);
    font.setPointSizeF(8);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    QStringList left;
    // The project and the date are each left out when empty and joined with three blanks; the
    // centre reads like "2 / 5".
    if (!options_.project.empty()) left << Q(options_.project);
    if (!options_.date.empty()) left << Q(options_.date);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, left.join(QStringLiteral("   ")));
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(number).arg(count));
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, Q("ventsizer " + options_.version));
  }

  const ReportContent& content_;
  const ReportSources& sources_;
  const SheetLayout& layout_;
  const PdfReportOptions& options_;
  SheetGrid grid_;
  QString family_;
  std::map<std::pair<int, int>, const ReportCell*> used_;
  std::map<std::pair<int, int>, std::string> fixed_;
};

}  // namespace

PaperSize LocalPaperSize() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? PaperSize::Letter : PaperSize::A4;
}

// The title is the template's stem, so "Selection.xltx" gives "Selection", and only the project's
// file name is kept. family stays empty, so cells keep their template fonts and the footer uses
// Liberation Sans.
PdfReportOptions PdfOptionsFor(const ReportContent& content, const std::string& projectPath, std::time_t when,
                               PaperSize paper) {
  PdfReportOptions options;
  options.paper = paper;
  options.title = std::filesystem::path(content.templateName).stem().string();
  options.project = projectPath.empty() ? std::string() : std::filesystem::path(projectPath).filename().string();
  std::tm local{};
  localtime_r(&when, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  options.date = date;
  options.version = VersionText();
  return options;
}

QByteArray PdfReport(const ReportContent& content, const ReportSources& sources, const SheetLayout& layout,
                     const PdfReportOptions& options) {
  return PdfSheet(content, sources, layout, options).Write();
}

}  // namespace vs
