// Comma-separated records read one at a time from a source of bytes, so that
// a room file of any length is held one record at a time. The rules are
// those of csv.h; ParseCsv reads a whole text with this reader.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "cli/csv.h"

namespace vs::cli {

class CsvReader {
 public:
  // Gives up to `size` bytes into `to`; 0 at the end of the input.
  using Source = std::function<std::size_t(char* to, std::size_t size)>;
  // A record longer than this is refused, so that a quote never closed
  // cannot make one record of the whole input.
  static constexpr std::size_t kMaxRecordBytes = 1 << 20;

  explicit CsvReader(Source source);

  // The next record, or the next one that could not be read (then `error`
  // says why and `record` holds only its line); blank lines are skipped.
  // False at the end of the input.
  bool Next(CsvRecord& record, std::string& error);

 private:
  static constexpr int kEnd = -1;
  int Peek() { return at_ < end_ || Fill() ? static_cast<unsigned char>(buffer_[at_]) : kEnd; }
  int Get() { return at_ < end_ || Fill() ? static_cast<unsigned char>(buffer_[at_++]) : kEnd; }
  bool Fill();
  // Up to the end of the line, the line break left for the record's end.
  void SkipRestOfLine();
  void Add(std::string& field, char c);

  Source source_;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool started_ = false;
  std::size_t line_ = 1;
  std::size_t recordBytes_ = 0;
};

}  // namespace vs::cli
