// A report's pictures drawn offscreen by the windows' own paint routines:
// the unit drawing and the psychrometric chart of the selection, the two bar
// charts and the pay-back graph of the calculation. The spreadsheet gets
// them as PNG, the PDF as SVG so they stay vectors.
#pragma once

#include <QByteArray>
#include <QString>

#include "reports/content/report_content.h"
#include "reports/content/report_sources.h"

class QPaintDevice;

namespace vs {

// Paints the picture over the device's whole size.
void PaintReportPicture(QPaintDevice& device, ReportPictureKind kind, const ReportSources& sources);
// The picture at its pixel size as PNG / SVG bytes.
QByteArray ReportPicturePng(const ReportPicture& picture, const ReportSources& sources);
QByteArray ReportPictureSvg(const ReportPicture& picture, const ReportSources& sources);

}  // namespace vs
