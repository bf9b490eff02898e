// Comma-separated text for the schedule command (see csv.h).
#include "cli/csv.h"

#include <algorithm>

#include "cli/csv_reader.h"

namespace vs::cli {

// Each call of the lambda copies up to `size` bytes of the remaining view and drops them from it.
// It returns 0 once the view is empty, which ends the reader. The view is captured by reference
// and lives until ReadAllRecords returns.
CsvParseResult ParseCsv(std::string_view text) {
  CsvReader reader([&text](char* to, std::size_t size) {
    const std::size_t n = std::min(size, text.size());
    text.copy(to, n);
    text.remove_prefix(n);
    return n;
  });
  return ReadAllRecords(reader);
}

CsvParseResult ReadAllRecords(CsvReader& reader) {
  CsvParseResult out;
  CsvRecord rec;
  std::string error;
  // Next returns true for both good and unreadable records; only a non-empty `error` tells them
  // apart. Its fields are then cleared, so only rec.line is kept with the message.
  while (reader.Next(rec, error)) {
    // `rec` is reused, so each good record is copied into the result.
    if (error.empty())
      out.records.push_back(rec);
    else
      out.errors.emplace_back(rec.line, error);
  }
  return out;
}

std::string CsvField(std::string_view text) {
  std::string out;
  AppendCsvField(out, text);
  return out;
}

void AppendCsvField(std::string& out, std::string_view text) {
  // Quoting applies to a comma, a quote, CR, LF, or a blank at either end. For example, ab"c
  // becomes "ab""c" and " x" becomes " x" in quotes. An empty field stays unquoted.
  bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
               (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // Each quote is doubled before it is written, the form the reader turns back into one quote.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The separator goes before every field but the first; an empty vector gives just "\n".
    if (i) out += ',';
    AppendCsvField(out, fields[i]);
  }
  out += '\n';
  return out;
}

}  // namespace vs::cli
