// Reads the product catalogue "Model.pra" (fixed-column 368-byte records) and
// derives the model-name and power-supply lists. Used by the start-up sequence.
#include "core/catalogue.h"

#include <charconv>
#include <filesystem>
#include <limits>

#include "core/catalogue_keys.h"
#include "core/codepage.h"
#include "core/file_reader.h"
#include "core/numbers.h"
#include "core/prompt.h"

namespace vs {

std::string FanSpeedCaption(std::string_view code) {
  static constexpr struct {
    std::string_view code, caption;
  } kCaptions[] = {{"0", "Ex. High"}, {"1", "High"},     {"2", "Low"},
                   {"3", "Ex. Low"},  {"10", "Speed 1"}, {"11", "Speed 2"},
                   {"12", "Speed 3"}, {"13", "Speed 4"}, {"14", "Speed 5"}};
  code = Trim(code);
  for (const auto& c : kCaptions)
    if (c.code == code) return std::string(c.caption);
  return {};
}

namespace {

// Each record is 368 bytes, but only the first 366 are read (kRowBytes). The two line-end bytes
// are skipped, so the last record may arrive without them.
constexpr std::size_t kRowBytes = kCatalogueRecordSize - 2;  // the line end is not read
// The rows begin after three header records, so row r starts at byte (3 + r) * 368.
constexpr std::size_t kHeaderRecords = 3;
// All 21 coefficient fields share this width. They run 16 × 13 for the efficiency groups plus 5 ×
// 13 for the curve, which is 273 columns from column 34 through 306, ending just before SoundLevel
// at 307.
constexpr std::size_t kCoefficientWidth = 13;

// A field by its 1-based first column and width.
struct Column {
  std::string_view name;
  std::size_t first;
  std::size_t width;
};

// The columns are 1-based and inclusive. TypeCode ends at column 366, the last byte of kRowBytes,
// so each Slice stays inside the row.
constexpr Column kModelName{"ModelName", 1, 15};
constexpr Column kVoltage{"Voltage", 16, 7};
constexpr Column kFrequency{"Frequency", 23, 7};
constexpr Column kFanSpeed{"FanSpeedCode", 30, 4};
constexpr Column kSoundLevel{"SoundLevel", 307, 12};
constexpr Column kThreshold{"AirVolumeThreshold", 319, 16};
constexpr Column kReserved{"ReservedNumber", 335, 16};
constexpr Column kMaxPressure{"MaxStaticPressure", 351, 10};
constexpr Column kTypeCode{"TypeCode", 361, 6};

// The coefficient groups follow each other from column 34, highest power first.
constexpr std::size_t kFirstCoefficientColumn = 34;
// The group and term names serve only to label fields in error messages. The order of
// kEfficiencyGroups must match the order of the `groups` array in ReadRow.
constexpr std::string_view kEfficiencyGroups[] = {"TempEffHeat", "TempEffCool", "EnthEffHeat",
                                                  "EnthEffCool"};
constexpr std::string_view kEfficiencyTerms[] = {"a3", "a2", "a1", "a0"};
constexpr std::string_view kCurveTerms[] = {"c4", "c3", "c2", "c1", "c0"};

// Column 1 of width 15 becomes offsets 0..14. The result is a view into `record`, so it lives only
// as long as the caller's bytes.
std::string_view Slice(std::string_view record, const Column& c) {
  return Trim(record.substr(c.first - 1, c.width));
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// File text to program text; plain ASCII (the usual case) needs no conversion.
std::string Text(std::string_view bytes) {
  // Only a field holding a byte of 0x80 or above goes through the system code page. Pure ASCII is
  // copied byte for byte.
  return IsAscii(bytes) ? std::string(bytes) : CodePage::System().Decode(bytes);
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Twenty-four characters hold any int64 with its sign, so to_chars cannot run out of room here.
std::string DecimalText(std::int64_t v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// Reads one row; on failure fills `error` and returns false.
class RowReader {
 public:
  RowReader(std::string_view record, std::size_t recordNumber, std::string_view fileName,
            CatalogueError& error)
      : record_(record), recordNumber_(recordNumber), fileName_(fileName), error_(error) {}

  // An empty field and a non-number are reported separately. `term` is appended to the field name
  // in the message only when it is given.
  bool Number(const Column& c, std::string_view term, double& out) {
    std::string_view text = Slice(record_, c);
    if (text.empty()) return Fail(c, term, "is empty");
    auto v = ParseInvariant(text);
    if (!v) return Fail(c, term, "is not a number: " + Quoted(Text(text)));
    out = *v;
    return true;
  }

  // The range is checked before rounding so ToIntegerHalfEven never sees a value far outside
  // int32. A second check follows because 2147483647.5 passes the first but rounds half-even to
  // 2147483648, which is then refused.
  bool Integer32(const Column& c, std::int32_t& out) {
    double v = 0;
    if (!Number(c, {}, v)) return false;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (v < lo - 0.5 || v > hi + 0.5) return Fail(c, {}, "is out of range: " + Quoted(Text(Slice(record_, c))));
    std::int64_t i = ToIntegerHalfEven(v);
    if (i < lo || i > hi) return Fail(c, {}, "is out of range: " + Quoted(Text(Slice(record_, c))));
    out = static_cast<std::int32_t>(i);
    return true;
  }

  // `column` is advanced by 13 per term and shared across calls. That is how consecutive groups
  // land in adjacent columns without their own positions being listed.
  template <std::size_t N>
  bool Coefficients(std::size_t& column, std::string_view group, const std::string_view (&terms)[N],
                    std::array<double, N>& out) {
    for (std::size_t i = 0; i < N; ++i) {
      if (!Number(Column{group, column, kCoefficientWidth}, terms[i], out[i])) return false;
      column += kCoefficientWidth;
    }
    return true;
  }

 private:
  // The message reads, for example, "Model.pra" record 4: field TempEffHeat a2 (columns 47-59) is
  // empty. The last column is first + width - 1.
  bool Fail(const Column& c, std::string_view term, const std::string& what) {
    std::string field(c.name);
    if (!term.empty()) field += " " + std::string(term);
    error_.message = Quoted(fileName_) + " record " + DecimalText(static_cast<std::int64_t>(recordNumber_)) +
                     ": field " + field + " (columns " + DecimalText(static_cast<std::int64_t>(c.first)) +
                     "-" + DecimalText(static_cast<std::int64_t>(c.first + c.width - 1)) + ") " + what;
    return false;
  }

  std::string_view record_;
  std::size_t recordNumber_;
  std::string_view fileName_;
  CatalogueError& error_;
};

// A failed field leaves `row` partly filled; ParseCatalogue then discards every row. DeriveRowKeys
// runs last because the keys come from TypeCode and Frequency.
bool ReadRow(std::string_view record, std::size_t recordNumber, std::string_view fileName,
             ModelRecord& row, CatalogueError& error) {
  RowReader in(record, recordNumber, fileName, error);
  row.Candidate = false;
  row.ModelName = Text(Slice(record, kModelName));
  if (!in.Integer32(kVoltage, row.Voltage)) return false;
  row.Frequency = Text(Slice(record, kFrequency));

  // A speed that is "*" or not a number marks a row without an air-volume curve.
  std::string_view speed = Slice(record, kFanSpeed);
  // Both strings are cleared first so a speed that is not a number leaves them empty. A numeric
  // code without a caption, such as "5", keeps its code with an empty name.
  row.FanSpeedCode.clear();
  row.FanSpeedName.clear();
  if (ParseInvariant(speed)) {
    row.FanSpeedCode = std::string(speed);
    row.FanSpeedName = FanSpeedCaption(speed);
  }

  // After the four efficiency groups, `column` is 34 + 4 × 52 = 242. The curve then takes 242 to
  // 306.
  std::size_t column = kFirstCoefficientColumn;
  std::array<double, 4>* groups[] = {&row.TempEffHeat, &row.TempEffCool, &row.EnthEffHeat,
                                     &row.EnthEffCool};
  for (std::size_t g = 0; g < 4; ++g)
    if (!in.Coefficients(column, kEfficiencyGroups[g], kEfficiencyTerms, *groups[g])) return false;
  if (!in.Coefficients(column, "AirVolumeCurve", kCurveTerms, row.AirVolumeCurve)) return false;

  row.SoundLevel = Text(Slice(record, kSoundLevel));
  if (!in.Number(kThreshold, {}, row.AirVolumeThreshold)) return false;
  if (!in.Number(kReserved, {}, row.ReservedNumber)) return false;
  if (!in.Number(kMaxPressure, {}, row.MaxStaticPressure)) return false;
  row.TypeCode = Text(Slice(record, kTypeCode));
  DeriveRowKeys(row);
  return true;
}

// Rows whose frequency is empty or "*" add no supply. Duplicates are found by comparing voltage
// and frequency as texts, and supplies keep the order of first appearance. For example, 230 and
// "50" give "230V 50Hz".
void AddPowerSupply(const ModelRecord& row, PowerSupplyList& supplies) {
  if (row.Frequency.empty() || row.Frequency == "*") return;
  std::string voltage = DecimalText(row.Voltage);
  for (const auto& s : supplies)
    if (s.Voltage == voltage && s.Frequency == row.Frequency) return;
  supplies.push_back({voltage, row.Frequency, voltage + "V " + row.Frequency + "Hz"});
}

// Blanks, line ends and an end-of-file mark: what may trail the last record.
bool IsFiller(std::string_view bytes) {
  // 0x1A is the end-of-file mark that may follow the last record.
  for (char c : bytes)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1A') return false;
  return true;
}

}  // namespace

std::optional<ParsedCatalogue> ParseCatalogue(std::string_view bytes, CatalogueError& error,
                                              std::string_view fileName) {
  // The minimum is 3 × 368 + 366 = 1470 bytes: the headers and one row without its line end.
  constexpr std::size_t kMinBytes = kHeaderRecords * kCatalogueRecordSize + kRowBytes;
  if (bytes.size() < kMinBytes) {
    error.message = Quoted(fileName) + " is shorter than four records (" +
                    DecimalText(static_cast<std::int64_t>(bytes.size())) + " bytes; the headers and one row need " +
                    DecimalText(static_cast<std::int64_t>(kMinBytes)) + ")";
    return std::nullopt;
  }
  // The highest row index: the length in records less four, to the nearest
  // whole number (halves to even), so a last record without line end counts.
  std::int64_t last = ToIntegerHalfEven(static_cast<double>(bytes.size()) / kCatalogueRecordSize - 4);
  auto rowCount = static_cast<std::size_t>(last + 1);
  if (rowCount > kCatalogueMaxRows) {
    error.message = Quoted(fileName) + " holds " + DecimalText(static_cast<std::int64_t>(rowCount)) +
                    " rows; at most " + DecimalText(static_cast<std::int64_t>(kCatalogueMaxRows)) +
                    " can be read";
    return std::nullopt;
  }
  std::size_t lastStart = (kHeaderRecords + rowCount - 1) * kCatalogueRecordSize;
  // This catches a last record that rounding counted but that holds fewer than 366 bytes.
  if (bytes.size() - lastStart < kRowBytes) {
    error.message = Quoted(fileName) + " record " + DecimalText(static_cast<std::int64_t>(rowCount + kHeaderRecords)) +
                    " is cut short: " + DecimalText(static_cast<std::int64_t>(bytes.size() - lastStart)) + " of " +
                    DecimalText(static_cast<std::int64_t>(kRowBytes)) + " bytes";
    return std::nullopt;
  }
  // A fragment too short to count as a record must not hide a lost row.
  std::size_t end = lastStart + kCatalogueRecordSize;
  // With 2023 bytes the row count rounds down to two, and the 183 bytes after byte 1840 must be
  // filler. Otherwise they are reported as a fifth record cut short.
  if (end < bytes.size() && !IsFiller(bytes.substr(end))) {
    error.message = Quoted(fileName) + " record " + DecimalText(static_cast<std::int64_t>(rowCount + kHeaderRecords + 1)) +
                    " is cut short: " + DecimalText(static_cast<std::int64_t>(bytes.size() - end)) + " of " +
                    DecimalText(static_cast<std::int64_t>(kRowBytes)) + " bytes";
    return std::nullopt;
  }

  ParsedCatalogue out;
  out.rows.resize(rowCount);
  for (std::size_t r = 0; r < rowCount; ++r) {
    std::size_t start = (kHeaderRecords + r) * kCatalogueRecordSize;
    std::string_view record = bytes.substr(start, kRowBytes);
    // The record number counts the three headers from 1, so the first row is record 4.
    if (!ReadRow(record, r + kHeaderRecords + 1, fileName, out.rows[r], error)) return std::nullopt;
    AddPowerSupply(out.rows[r], out.supplies);
  }
  return out;
}

namespace {

// The longest "Model.pra" ParseCatalogue accepts: the headers and 32,767
// rows, half a record more still rounding down to that row count. Checked
// before reading, so a huge file is refused without being read.
constexpr std::uint64_t kCatalogueMaxBytes =
    (kHeaderRecords + kCatalogueMaxRows) * kCatalogueRecordSize + kCatalogueRecordSize / 2;

}  // namespace

bool LoadCatalogue(const std::string& path, ProductCatalogue& catalogue, PowerSupplyList& supplies,
                   Prompt& prompt) {
  // Clearing first keeps the catalogue and list empty on every early return.
  catalogue.clear();
  supplies.clear();
  const std::string fileName = std::filesystem::path(path).filename().string();
  // The limit is (3 + 32767) × 368 + 184 = 12,059,544 bytes. That length gives 32766.5, which
  // rounds half-even to 32766, so exactly 32767 rows.
  ReadResult file = ReadWholeFile(path, kCatalogueMaxBytes);
  if (file.status == ReadStatus::Missing) {
    prompt.Tell("Search file is not found");
    return false;
  }
  if (file.status == ReadStatus::TooLarge) {
    // The same words as ParseCatalogue's row check, counted the same way.
    std::int64_t rows = ToIntegerHalfEven(static_cast<double>(file.size) / kCatalogueRecordSize - 4) + 1;
    prompt.Tell(Quoted(fileName) + " holds " + DecimalText(rows) + " rows; at most " +
                    DecimalText(static_cast<std::int64_t>(kCatalogueMaxRows)) + " can be read",
                PromptIcon::Critical);
    return false;
  }
  if (!file.ok()) {
    prompt.Tell(Quoted(fileName) + " cannot be read: " + file.reason, PromptIcon::Critical);
    return false;
  }
  CatalogueError error;
  auto parsed = ParseCatalogue(file.bytes, error, fileName);
  if (!parsed) {
    prompt.Tell(error.message, PromptIcon::Critical);
    return false;
  }
  // The outputs are moved in only after the whole parse has succeeded.
  catalogue = std::move(parsed->rows);
  supplies = std::move(parsed->supplies);
  return true;
}

// `previous` starts as an empty view, so an empty name in the first row is not listed. Later it
// views names inside `catalogue`, which outlives the loop.
ModelList BuildModelNameList(const ProductCatalogue& catalogue) {
  ModelList list{{0, "ALL"}};
  std::string_view previous;
  for (const auto& row : catalogue) {
    if (row.ModelName != previous) list.push_back({0, row.ModelName});
    previous = row.ModelName;
  }
  return list;
}

}  // namespace vs
