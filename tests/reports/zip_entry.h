// The entries of a filled report in memory, as a test reads them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QStringList>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <string>

namespace vs::test {

inline QStringList ZipEntries(const std::string& bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdUnzip)) return {};
  return zip.getFileNameList();
}

// One entry's bytes; empty when the zip or the entry cannot be read.
inline std::string ZipEntry(const std::string& bytes, const QString& name) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name)) return {};
  QuaZipFile file(&zip);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

}  // namespace vs::test
