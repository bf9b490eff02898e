/*
 * Turns a Markdown guide into A4 pages. The text is parsed with Qt's GitHub dialect, then restyled
 * so headings and tables stand out, and laid out once at the size of the body inside 20 mm
 * margins. Style runs before the page size is set and the page count is read, so the added margins
 * are part of the pagination. Each page then paints one body-high slice of that single layout into
 * the PageOutput, followed by a grey rule and a footer with the title and the page number.
 */
#include "guide_document.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "page_output.h"

namespace docs {
namespace {

constexpr double kMarginMm = 20;
constexpr double kFooterMm = 10;  // below the text, inside the bottom margin
const QColor kAccent(0, 94, 140);

// Markdown gives structure only: headings get room above them and the
// accent colour, tables a shaded head row.
void Style(QTextDocument& doc) {
  // Only blocks with a Markdown heading level are changed. Level 1 gets no room above and 8 units
  // below; deeper levels get 12 above and 3 below.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat block = b.blockFormat();
    if (block.headingLevel() == 0) continue;
    block.setTopMargin(block.headingLevel() == 1 ? 0 : 12);
    block.setBottomMargin(block.headingLevel() == 1 ? 8 : 3);
    QTextCursor c(b);
    c.setBlockFormat(block);
    // The selection runs from the block's start to its end, so the accent colour is merged over
    // every character of the heading and its other character formats are kept.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat heading;
    heading.setForeground(kAccent);
    c.mergeCharFormat(heading);
  }
  // Only direct children of the root frame are visited, so a table nested inside another frame
  // keeps Qt's default look.
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat format = table->format();
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    format.setTopMargin(4);
    format.setBottomMargin(10);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setHeaderRowCount(1);  // repeated when a table runs onto the next page
    table->setFormat(format);
    // Row 0 is the header row set just above. Each of its cells keeps its cell format and gains
    // the shaded background.
    for (int column = 0; column < table->columns(); ++column) {
      QTextTableCellFormat head = table->cellAt(0, column).format().toTableCellFormat();
      head.setBackground(QColor(226, 236, 242));
      table->cellAt(0, column).setFormat(head);
    }
  }
}

}  // namespace

void AddGuidePages(const QString& markdown, const QString& footerTitle, PageOutput& out) {
  // 20 mm is about 75.6 page units. That leaves a body of about 642 × 971 units on the 794 × 1123
  // unit page.
  const double margin = kMarginMm * kPageUnitsPerMm;
  const QSizeF body(kA4Page.width() - 2 * margin, kA4Page.height() - 2 * margin);

  // Laid out once, in page units, so the PDF and a preview break alike.
  QTextDocument doc;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(10);
  doc.setDefaultFont(font);
  doc.setDocumentMargin(0);
  doc.setDefaultStyleSheet(QString());
  doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  Style(doc);
  // With the page size equal to the body, the layout breaks pages at body height. The count is
  // read after Style, so the heading and table margins are included.
  doc.setPageSize(body);
  const int pages = doc.pageCount();

  for (int i = 0; i < pages; ++i) {
    // AddPage calls this lambda synchronously, once for the PDF and once more for a preview. So
    // the captured index i still names this page when it runs.
    out.AddPage([&](QPainter& p) {
      p.save();
      // Shifting up by i body heights and drawing only slice i puts that slice at the top margin.
      // For example, i = 1 draws document y 971–1943 at paper y 75.6–1047.
      p.translate(margin, margin - i * body.height());
      doc.drawContents(&p, QRectF(QPointF(0, i * body.height()), body));
      p.restore();

      // The box is the lower 5 mm of the 10 mm footer band, so it lies inside the bottom margin.
      // Its top is at 1122.5 − 75.6 + 18.9 ≈ 1066 units, and the rule is drawn 4 units above it.
      const QRectF footer(margin, kA4Page.height() - margin + (kFooterMm / 2) * kPageUnitsPerMm, body.width(),
                          (kFooterMm / 2) * kPageUnitsPerMm);
      p.setPen(QColor(110, 110, 110));
      p.drawLine(footer.topLeft() - QPointF(0, 4), footer.topRight() - QPointF(0, 4));
      p.setFont(PageFont(8));
      p.drawText(footer, Qt::AlignLeft | Qt::AlignTop, footerTitle);
      // Pages count from 1, and the total is the page count fixed before any page was painted.
      p.drawText(footer, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
    });
  }
}

}  // namespace docs
