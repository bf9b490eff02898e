// Comma-separated text for the schedule command (see csv.h).
#include "cli/csv.h"

namespace vs::cli {

CsvParseResult ParseCsv(std::string_view text) {
  CsvParseResult out;
  std::size_t pos = 0;
  std::size_t line = 1;
  // A UTF-8 byte-order mark written by spreadsheet programs is not part of the first field.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;

  while (pos < text.size()) {
    CsvRecord rec;
    rec.line = line;
    std::string field;
    bool fieldQuoted = false;
    std::string error;
    bool endOfRecord = false;
    while (!endOfRecord) {
      if (pos >= text.size()) {
        rec.fields.push_back(std::move(field));
        break;
      }
      char c = text[pos];
      if (c == '"' && field.empty() && !fieldQuoted) {
        // Quoted field: read up to the closing quote.
        fieldQuoted = true;
        ++pos;
        bool closed = false;
        while (pos < text.size()) {
          char q = text[pos++];
          if (q == '"') {
            if (pos < text.size() && text[pos] == '"') {
              field += '"';
              ++pos;
            } else {
              closed = true;
              break;
            }
          } else {
            if (q == '\n') ++line;
            field += q;
          }
        }
        if (!closed) {
          error = "a quoted field is not closed";
          pos = text.size();
          rec.fields.push_back(std::move(field));
          break;
        }
        // After the closing quote only a separator or the end of the line may follow.
        if (pos < text.size() && text[pos] != ',' && text[pos] != '\n' && text[pos] != '\r') {
          error = "text follows a closing quote";
          while (pos < text.size() && text[pos] != '\n') ++pos;
          continue;
        }
        continue;
      }
      if (c == ',') {
        rec.fields.push_back(std::move(field));
        field.clear();
        fieldQuoted = false;
        ++pos;
        continue;
      }
      if (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        ++pos;
        continue;
      }
      if (c == '\n') {
        rec.fields.push_back(std::move(field));
        ++pos;
        ++line;
        endOfRecord = true;
        continue;
      }
      if (fieldQuoted) {
        error = "text follows a closing quote";
        while (pos < text.size() && text[pos] != '\n') ++pos;
        continue;
      }
      field += c;
      ++pos;
    }
    if (!error.empty()) {
      out.errors.emplace_back(rec.line, error);
      continue;
    }
    bool blank = rec.fields.size() == 1 && rec.fields[0].find_first_not_of(" \t\r") == std::string::npos;
    if (!blank) out.records.push_back(std::move(rec));
  }
  return out;
}

std::string CsvField(std::string_view text) {
  bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
               (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += CsvField(fields[i]);
  }
  out += '\n';
  return out;
}

}  // namespace vs::cli
