// A4 pages painted once and written as a PDF (and, on request, as PNG
// previews of the same pages). Paint routines work in page units of 1/96 inch
// with the origin at the paper's top-left corner, whatever the device.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace docs {

inline constexpr double kPageUnitsPerMm = 96.0 / 25.4;
inline const QSizeF kA4Page(210 * kPageUnitsPerMm, 297 * kPageUnitsPerMm);

// A font of `points` size that keeps its size on every device the pages go to.
QFont PageFont(double points, bool bold = false);

class PageOutput {
 public:
  // `previewBase` empty: no previews; else page n goes to "<previewBase>-<n>.png".
  PageOutput(const QString& title, QString previewBase);
  ~PageOutput();

  void AddPage(const std::function<void(QPainter&)>& paint);
  int PageCount() const { return pages_; }

  // Writes the PDF to `path` (through a temporary file renamed over it);
  // empty on success, else what went wrong.
  std::string Save(const std::string& path);

 private:
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  QString previewBase_;
  int pages_ = 0;
};

}  // namespace docs
