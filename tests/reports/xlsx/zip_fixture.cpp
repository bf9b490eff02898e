/*
 * Builds and reads zip archives in memory through QuaZip over a QBuffer on a QByteArray, reads
 * built files from the VS_DIST_DIR folder, parses XML and makes a small PNG for the xlsx tests.
 * Failures are reported with gtest expectations, so a helper still returns a value, possibly
 * empty, and the test goes on.
 */
#include "reports/xlsx/zip_fixture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <fstream>
#include <sstream>

namespace vs::test {

std::string MakeZip(const ZipParts& parts) {
  QByteArray data;
  QBuffer buffer(&data);
  QuaZip zip(&buffer);
  EXPECT_TRUE(zip.open(QuaZip::mdCreate));
  for (const auto& [name, bytes] : parts) {
    QuaZipFile file(&zip);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromStdString(name))));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
  }
  // Closing writes the archive's central directory, so the bytes are copied only after it.
  zip.close();
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

std::map<std::string, std::string> UnZip(const std::string& bytes) {
  std::map<std::string, std::string> parts;
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QuaZip zip(&buffer);
  // Bytes that are not a zip give an empty map; an entry that cannot be opened is skipped, and a
  // repeated name keeps the last one read.
  if (!zip.open(QuaZip::mdUnzip)) return parts;
  for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray content = file.readAll();
    parts[zip.getCurrentFileName().toStdString()] = std::string(content.constData(), static_cast<std::size_t>(content.size()));
  }
  return parts;
}

std::string ReadDistFile(const std::string& relative) {
  // A missing file fails the test's expectation and yields an empty string.
  std::ifstream in(std::string(VS_DIST_DIR) + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << relative << " was not built";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ParseInto(const std::string& text, pugi::xml_document* doc) {
  const pugi::xml_parse_result r = doc->load_string(text.c_str());
  // ASSERT inside a void helper returns only from the helper, so the calling test goes on with
  // whatever the document holds.
  ASSERT_TRUE(r) << r.description() << " in:\n" << text.substr(0, 400);
}

std::string TinyPng() {
  // A 3×2 image filled red, saved as PNG into the buffer.
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace vs::test
