// Comma-separated records read one at a time (see csv_reader.h).
#include "cli/csv_reader.h"

#include <cstring>

namespace vs::cli {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

}  // namespace

CsvReader::CsvReader(Source source) : source_(std::move(source)), buffer_(kBufferBytes) {}

bool CsvReader::Fill() {
  at_ = end_ = 0;
  if (!source_) return false;
  end_ = source_(buffer_.data(), buffer_.size());
  if (end_ == 0) source_ = nullptr;  // the end stays the end
  return end_ > 0;
}

void CsvReader::SkipRestOfLine() {
  for (int c = Peek(); c != kEnd && c != '\n'; c = Peek()) Get();
}

void CsvReader::Add(std::string& field, char c) {
  // Past the limit the record is only read to its end, not kept.
  if (++recordBytes_ <= kMaxRecordBytes) field += c;
}

bool CsvReader::Next(CsvRecord& rec, std::string& error) {
  if (!started_) {
    started_ = true;
    // A UTF-8 byte-order mark written by spreadsheet programs is not part of
    // the first field. A source may give fewer bytes than asked: gather three.
    if (Fill()) {
      while (end_ < 3 && source_) {
        const std::size_t more = source_(buffer_.data() + end_, buffer_.size() - end_);
        if (more == 0) source_ = nullptr;
        end_ += more;
      }
      if (end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) at_ = 3;
    }
  }
  std::string field;
  while (Peek() != kEnd) {
    rec.line = line_;
    rec.fields.clear();
    error.clear();
    field.clear();
    recordBytes_ = 0;
    bool fieldQuoted = false;
    bool endOfRecord = false;
    while (!endOfRecord) {
      const int c = Peek();
      if (c == kEnd) {
        rec.fields.push_back(std::move(field));
        break;
      }
      if (c == '"' && field.empty() && !fieldQuoted) {
        // Quoted field: read up to the closing quote.
        fieldQuoted = true;
        Get();
        bool closed = false;
        for (int q = Get(); q != kEnd; q = Get()) {
          if (q == '"') {
            if (Peek() != '"') {
              closed = true;
              break;
            }
            Add(field, '"');
            Get();
          } else {
            if (q == '\n') ++line_;
            Add(field, static_cast<char>(q));
          }
        }
        if (!closed) {
          error = "a quoted field is not closed";
          rec.fields.push_back(std::move(field));
          break;
        }
        // After the closing quote only a separator or the end of the line may follow.
        const int after = Peek();
        if (after != kEnd && after != ',' && after != '\n' && after != '\r') {
          error = "text follows a closing quote";
          SkipRestOfLine();
        }
        continue;
      }
      if (c == ',') {
        rec.fields.push_back(std::move(field));
        field.clear();
        fieldQuoted = false;
        Get();
        continue;
      }
      if (c == '\n') {
        rec.fields.push_back(std::move(field));
        Get();
        ++line_;
        endOfRecord = true;
        continue;
      }
      Get();
      if (c == '\r' && Peek() == '\n') continue;  // CRLF ends the record at its LF
      if (fieldQuoted) {
        error = "text follows a closing quote";
        SkipRestOfLine();
        continue;
      }
      Add(field, static_cast<char>(c));
    }
    if (error.empty() && recordBytes_ > kMaxRecordBytes)
      error = "the record is longer than " + std::to_string(kMaxRecordBytes) + " bytes";
    if (!error.empty()) {
      rec.fields.clear();
      return true;
    }
    const bool blank = rec.fields.size() == 1 && rec.fields[0].find_first_not_of(" \t\r") == std::string::npos;
    if (!blank) return true;
  }
  return false;
}

}  // namespace vs::cli
