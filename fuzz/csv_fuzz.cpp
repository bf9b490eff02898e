// Fuzz target: the schedule command's CSV reader and writer. Any text is
// read into records and errors with rising line numbers; a record written
// back after a header reads as the same fields; fields of any bytes written
// as a row after a header read back unchanged.
#include "cli/csv.h"
#include "fuzz_support.h"

using vs::cli::CsvLine;
using vs::cli::ParseCsv;
using vs::fuzz::Require;
using vs::fuzz::Shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vs::fuzz::AsBytes(data, size);
  const vs::cli::CsvParseResult parsed = ParseCsv(text);
  std::size_t lastLine = 0;
  std::size_t r = 0, e = 0;
  while (r < parsed.records.size() || e < parsed.errors.size()) {
    const bool takeRecord =
        e == parsed.errors.size() || (r < parsed.records.size() && parsed.records[r].line < parsed.errors[e].first);
    const std::size_t line = takeRecord ? parsed.records[r++].line : parsed.errors[e++].first;
    Require(line > lastLine, "records and errors come in rising line order", Shown(text));
    lastLine = line;
  }
  for (const vs::cli::CsvRecord& rec : parsed.records) {
    Require(!rec.fields.empty(), "a record has a field");
    const std::string written = CsvLine({"line"}) + CsvLine(rec.fields);
    const vs::cli::CsvParseResult again = ParseCsv(written);
    Require(again.errors.empty() && again.records.size() == 2 && again.records[1].fields == rec.fields,
            "a record written back reads as the same fields", Shown(written));
  }

  // A row of two or more fields split at 0x1F, after a header, as the schedule writes it.
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '\x1F')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  if (fields.size() < 2) return 0;
  const std::string table = CsvLine({"line", "room"}) + CsvLine(fields);
  const vs::cli::CsvParseResult row = ParseCsv(table);
  Require(row.errors.empty() && row.records.size() == 2 && row.records[1].fields == fields,
          "a written row reads back unchanged", Shown(table));
  return 0;
}
