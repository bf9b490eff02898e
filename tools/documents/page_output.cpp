/*
 * Sends each painted page to an in-memory PDF and, when a preview base is given, to a PNG of the
 * same page. The paint routine is called once per device. AddPage scales the PDF painter by
 * resolution/96 and the preview painter by 1.5, so both see 1/96-inch units. The PDF painter is
 * created with the first page and ended in Save. Save then destroys the writer so the buffer holds
 * the finished file, and writes it atomically. AddPage must not follow Save, because the writer is
 * gone by then.
 */
#include "page_output.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>

#include "core/atomic_file.h"

namespace docs {
namespace {

constexpr double kPreviewScale = 1.5;  // previews at 144 dpi

}  // namespace

// The point size becomes whole page-unit pixels: 10 points give 13 and 8 points give 11.
QFont PageFont(double points, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Pixel sizes are taken in page units, which the painter scales per device;
  // a point size would be converted with each device's own resolution.
  font.setPixelSize(qRound(points * 96.0 / 72.0));
  font.setBold(bold);
  return font;
}

PageOutput::PageOutput(const QString& title, QString previewBase) : previewBase_(std::move(previewBase)) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  // Zero margins put the painter's origin at the paper's top-left corner, as the paint routines
  // expect.
  writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  writer_->setTitle(title);
  writer_->setCreator(QStringLiteral("ventsizer"));
}

PageOutput::~PageOutput() {
  if (painter_) painter_->end();
}

void PageOutput::AddPage(const std::function<void(QPainter&)>& paint) {
  // The first page opens the painter on the writer, which starts page one. Later pages ask the
  // writer for a new page instead.
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(writer_.get());
  } else {
    writer_->newPage();
  }
  ++pages_;
  // Save and restore keep one page's pen, font and transform from carrying over into the next
  // page.
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing);
  // Converts page units to writer pixels. At 1200 dpi, for example, one unit is 12.5 device
  // pixels.
  painter_->scale(writer_->resolution() / 96.0, writer_->resolution() / 96.0);
  paint(*painter_);
  painter_->restore();

  if (previewBase_.isEmpty()) return;
  // The image is A4 in page units times 1.5, about 1191 × 1684 pixels.
  QImage image((kA4Page * kPreviewScale).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  // This marks the PNG as 144 dpi: 144 / 0.0254 ≈ 5669 dots per metre.
  image.setDotsPerMeterX(qRound(96 * kPreviewScale / 0.0254));
  image.setDotsPerMeterY(qRound(96 * kPreviewScale / 0.0254));
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kPreviewScale, kPreviewScale);
    paint(p);
  }
  // pages_ was already incremented, so preview file names start at -1.png.
  image.save(previewBase_ + QStringLiteral("-%1.png").arg(pages_));
}

std::string PageOutput::Save(const std::string& path) {
  // Without a painted page the writer was never started, so there is nothing to save.
  if (!painter_) return "no pages were painted";
  painter_->end();
  painter_.reset();
  writer_.reset();  // finishes the PDF in the buffer
  const QByteArray& bytes = buffer_.data();
  const vs::WriteResult written =
      vs::WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return written ? std::string() : written.message;
}

}  // namespace docs
