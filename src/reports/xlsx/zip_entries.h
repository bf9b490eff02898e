// The entries of a zip file held in memory, in their order in the file.
#pragma once

#include <QDateTime>

#include <string>
#include <string_view>
#include <vector>

namespace vs {

struct ZipEntry {
  std::string name;
  std::string data;    // uncompressed
  QDateTime modified;  // kept so an untouched entry is written back as it was
};

// Reads every entry; false with an English reason for anything that is not a
// readable zip (bad structure, checksum errors, entries beyond a sane size).
bool ReadZipEntries(std::string_view bytes, std::vector<ZipEntry>* entries, std::string* message);

// Writes the entries, deflated, in the given order.
bool WriteZipEntries(const std::vector<ZipEntry>& entries, std::string* bytes, std::string* message);

}  // namespace vs
