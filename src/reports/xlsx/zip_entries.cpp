/*
 * Converts between zip bytes and a list of ZipEntry values, using QuaZip over an in-memory
 * QBuffer. Reading keeps the directory order and skips folder entries. It refuses damaged data,
 * duplicate names, and archives past the entry-count or unpacked-size limits. Writing deflates
 * each entry in list order and restores its stored time when that time is valid.
 */
#include "reports/xlsx/zip_entries.h"

#include <QBuffer>
#include <QByteArray>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <zlib.h>

namespace vs {

namespace {
// A template is a few hundred kilobytes; these bounds only keep a damaged or
// hostile file from exhausting memory.
constexpr qint64 kMaxTotalBytes = 256LL * 1024 * 1024;
constexpr int kMaxEntries = 10000;
}  // namespace

bool ReadZipEntries(std::string_view bytes, std::vector<ZipEntry>* entries, std::string* message) {
  entries->clear();
  // QBuffer works on a QByteArray, so the input is copied into one.
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  QuaZip zip(&buffer);
  if (!zip.open(QuaZip::mdUnzip)) {
    // The zip library will not open a zip of no entries (its end record
    // alone), which is a zip all the same: it then lacks the workbook.
    if (bytes.size() >= 22 && bytes.substr(0, 4) == std::string_view("PK\x05\x06", 4) &&
        bytes.substr(8, 4) == std::string_view("\0\0\0\0", 4)) {
      // Bytes 0-3 are the end-record signature and bytes 8-11 hold its two 16-bit entry counts,
      // both zero here; such an empty archive succeeds with no entries.
      return true;
    }
    *message = "The template is not a zip file";
    return false;
  }
  qint64 total = 0;
  for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
    // The count is checked before each entry, so at most 10000 entries are kept.
    if (static_cast<int>(entries->size()) >= kMaxEntries) {
      *message = "The template has too many entries";
      return false;
    }
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info)) {
      *message = "The template's zip directory is damaged";
      return false;
    }
    ZipEntry entry;
    entry.name = info.name.toStdString();
    entry.modified = info.dateTime;
    // Folders are skipped after the count check, so folder entries never add to the list.
    if (info.name.endsWith('/')) continue;  // a folder entry holds nothing
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly)) {
      *message = "The template's entry " + entry.name + " cannot be read";
      return false;
    }
    char chunk[65536];
    for (;;) {
      const qint64 n = file.read(chunk, sizeof chunk);
      if (n < 0) {
        *message = "The template's entry " + entry.name + " is damaged";
        return false;
      }
      if (n == 0) break;
      // The total spans all entries and is checked after each 64 KiB chunk, so reading stops soon
      // after 256 MiB instead of after a whole entry.
      total += n;
      if (total > kMaxTotalBytes) {
        *message = "The template is too large once unpacked";
        return false;
      }
      entry.data.append(chunk, static_cast<std::size_t>(n));
    }
    file.close();
    // Closing a fully read entry is where the zip library compares the checksum, so a mismatch
    // shows up here.
    if (file.getZipError() != UNZ_OK) {
      *message = "The template's entry " + entry.name + " is damaged (checksum error)";
      return false;
    }
    // Names are compared exactly, so names that differ only in case both pass.
    for (const ZipEntry& e : *entries) {
      if (e.name == entry.name) {
        *message = "The template has two entries named " + entry.name;
        return false;
      }
    }
    entries->push_back(std::move(entry));
  }
  // Running off the end of the directory is the normal way the loop ends.
  if (zip.getZipError() != UNZ_OK && zip.getZipError() != UNZ_END_OF_LIST_OF_FILE) {
    *message = "The template's zip directory is damaged";
    return false;
  }
  return true;
}

bool WriteZipEntries(const std::vector<ZipEntry>& entries, std::string* bytes, std::string* message) {
  QByteArray data;
  QBuffer buffer(&data);
  {
    // The zip object is held in its own block so that it is destroyed before the buffer is copied.
    QuaZip zip(&buffer);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate)) {
      *message = "The filled workbook cannot be packed";
      return false;
    }
    for (const ZipEntry& entry : entries) {
      QuaZipNewInfo info(QString::fromStdString(entry.name));
      if (entry.modified.isValid()) info.dateTime = entry.modified;
      QuaZipFile file(&zip);
      // A short write counts as a failure, just as a failed open does.
      if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION) ||
          file.write(entry.data.data(), static_cast<qint64>(entry.data.size())) !=
              static_cast<qint64>(entry.data.size())) {
        *message = "The filled workbook's entry " + entry.name + " cannot be packed";
        return false;
      }
      file.close();
      if (file.getZipError() != ZIP_OK) {
        *message = "The filled workbook's entry " + entry.name + " cannot be packed";
        return false;
      }
    }
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
      *message = "The filled workbook cannot be packed";
      return false;
    }
  }
  bytes->assign(data.constData(), static_cast<std::size_t>(data.size()));
  return true;
}

}  // namespace vs
