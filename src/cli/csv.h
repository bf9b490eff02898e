// Comma-separated text as the schedule command reads and writes it: fields
// may be quoted with double quotes ("" inside stands for one quote), quoted
// fields may hold commas and line breaks; lines end with LF or CRLF.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vs::cli {

struct CsvRecord {
  std::size_t line = 0;  // line number (from 1) where the record starts
  std::vector<std::string> fields;
};

struct CsvParseResult {
  std::vector<CsvRecord> records;  // blank lines are skipped
  // Records that could not be read (an unterminated quote, text after a
  // closing quote), each with its line number; reading goes on after them.
  std::vector<std::pair<std::size_t, std::string>> errors;
};

CsvParseResult ParseCsv(std::string_view text);

class CsvReader;
// Every record and error the reader gives, to its end.
CsvParseResult ReadAllRecords(CsvReader& reader);

// One field, quoted when it holds a comma, a quote, a line break or blanks at
// either end.
std::string CsvField(std::string_view text);
// The same appended to `out`, without a string of its own.
void AppendCsvField(std::string& out, std::string_view text);
// The fields joined by commas, ended by "\n".
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace vs::cli
