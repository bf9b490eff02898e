// Writing and reading the calculation file record by record.
#include "economics/calculation_file.h"

#include <bit>
#include <cmath>

#include "core/codepage.h"
#include "core/file_reader.h"
#include "core/little_endian.h"
#include "core/project_records.h"

namespace vs {
namespace {

// Each text record starts with a two-byte little-endian byte count, so a text fits only when 2
// plus its encoded length is at most the record length.
constexpr std::size_t kTextHeader = 2;  // the byte count before a text

std::string Count(std::size_t n) { return std::to_string(n); }

// The six doubles and three 16-bit counts take 54 bytes in field order, well inside the shortest
// record; GetSeason's offsets must follow this exact order.
void PutSeason(std::string& out, const SeasonInput& s) {
  le::PutF64(out, s.In_Temp);
  le::PutF64(out, s.Out_Temp);
  le::PutF64(out, s.In_RH);
  le::PutF64(out, s.Out_RH);
  le::PutI16(out, s.Hour_Day);
  le::PutI16(out, s.Day_Month);
  le::PutI16(out, s.Month_Year);
  le::PutF64(out, s.Energy_Cost);
  le::PutF64(out, s.Cop);
}

// The offsets mirror PutSeason: the four doubles at 0, 8, 16 and 24, the hour, day and month
// counts at 32, 34 and 36, then the cost at 38 and the COP at 46.
SeasonInput GetSeason(std::string_view b, std::size_t at) {
  SeasonInput s;
  s.In_Temp = le::GetF64(b, at);
  s.Out_Temp = le::GetF64(b, at + 8);
  s.In_RH = le::GetF64(b, at + 16);
  s.Out_RH = le::GetF64(b, at + 24);
  s.Hour_Day = le::GetI16(b, at + 32);
  s.Day_Month = le::GetI16(b, at + 34);
  s.Month_Year = le::GetI16(b, at + 36);
  s.Energy_Cost = le::GetF64(b, at + 38);
  s.Cop = le::GetF64(b, at + 46);
  return s;
}

// Only the doubles are checked, because the 16-bit counts cannot hold a non-finite value.
bool Finite(const SeasonInput& s) {
  for (double v : {s.In_Temp, s.Out_Temp, s.In_RH, s.Out_RH, s.Energy_Cost, s.Cop})
    if (!std::isfinite(v)) return false;
  return true;
}

bool LengthInRange(std::size_t r) { return r >= kMinCalculationRecordLength && r <= kMaxCalculationRecordLength; }

}  // namespace

// Adds the encoded lengths of the two texts; with "50" and "230" in a single-byte code page this
// gives 148 + 2 + 3 = 153.
std::size_t CalcRecordLength(std::string_view chosenFrequency, std::string_view chosenVoltage) {
  const CodePage& cp = CodePage::System();
  return kMinCalculationRecordLength + cp.Encode(chosenFrequency).size() + cp.Encode(chosenVoltage).size();
}

std::optional<std::string> EncodeCalculationFile(const CalculationFile& file, std::size_t r, std::string& reason,
                                                 const CodePage& cp) {
  if (!LengthInRange(r)) {
    reason = "the record length " + Count(r) + " is out of range";
    return std::nullopt;
  }
  std::string out;
  // A finished file is always exactly 13 records, because every item, including the last text, is
  // padded to its record's end.
  out.reserve(kCalculationRecords * r);
  // Each item starts a record; the rest of the record is zeros.
  auto endRecord = [&] { EndRecord(out, r); };
  auto putText = [&](const std::string& text, const char* what) {
    const std::string bytes = cp.Encode(text);
    // With r = 148, a 146-byte text still fits, but a 147-byte one is refused because 2 + 147 >
    // 148.
    if (kTextHeader + bytes.size() > r) {
      reason = std::string("the ") + what + " \"" + text + "\" is too long for its record";
      return false;
    }
    // The check above keeps the count at most r - 2, so it cannot overflow the 16-bit field.
    le::PutU16(out, static_cast<std::uint16_t>(bytes.size()));
    out += bytes;
    endRecord();
    return true;
  };

  // The decoder reads the heating season at record 5, so the unit records must fill exactly the
  // first four.
  PutUnitRecords(out, file.units, r);
  PutSeason(out, file.heating);
  endRecord();
  PutSeason(out, file.cooling);
  endRecord();
  // On a failure the partly built output is dropped, and only the reason set by putText reaches
  // the caller.
  if (!putText(file.model, "model name") || !putText(file.fanSpeed, "fan speed")) return std::nullopt;
  le::PutI16(out, file.unitCount);
  endRecord();
  le::PutF64(out, file.staticPressure);
  endRecord();
  // The raw count is stored rather than whole units, so that Money::FromRaw restores the bonus
  // exactly.
  le::PutI64(out, file.bonus.Raw());
  endRecord();
  if (!putText(file.frequency, "frequency") || !putText(file.voltage, "voltage")) return std::nullopt;
  return out;
}

std::optional<CalculationFile> DecodeCalculationFile(std::string_view bytes, std::size_t r, std::string& reason,
                                                     const CodePage& cp) {
  if (!LengthInRange(r)) {
    reason = "the record length " + Count(r) + " is out of range";
    return std::nullopt;
  }
  // For example, r = 153 gives full = 1989 and last = 1836, so only sizes from 1838 to 1989 pass
  // this check.
  const std::size_t full = kCalculationRecords * r;
  const std::size_t last = full - r;  // where record 13 starts
  if (bytes.size() < last + kTextHeader || bytes.size() > full) {
    reason = "it holds " + Count(bytes.size()) + " bytes; a calculation file with records of " + Count(r) +
             " bytes holds " + Count(full);
    return std::nullopt;
  }
  // Records count from 1, so record(5) starts at 4 * r.
  auto record = [&](std::size_t n) { return (n - 1) * r; };  // records count from 1

  CalculationFile file;
  // GetUnitRecords signals success with an empty reason.
  if (std::string why = GetUnitRecords(bytes, r, file.units); !why.empty()) {
    reason = std::move(why);
    return std::nullopt;
  }
  file.heating = GetSeason(bytes, record(5));
  file.cooling = GetSeason(bytes, record(6));
  if (!Finite(file.heating) || !Finite(file.cooling)) {
    reason = "a season holds a number that is not finite";
    return std::nullopt;
  }
  auto getText = [&](std::size_t n, std::string& text, const char* what) {
    const std::size_t at = record(n);
    const std::size_t length = le::GetU16(bytes, at);
    // A count that runs past its record (or past the file) is what a file
    // written with another record length shows.
    if (kTextHeader + length > r || at + kTextHeader + length > bytes.size()) {
      reason = std::string("its ") + what + " runs past its record";
      return false;
    }
    text = cp.Decode(bytes.substr(at + kTextHeader, length));
    return true;
  };
  if (!getText(7, file.model, "model name") || !getText(8, file.fanSpeed, "fan speed")) return std::nullopt;
  file.unitCount = le::GetI16(bytes, record(9));
  file.staticPressure = le::GetF64(bytes, record(10));
  if (!std::isfinite(file.staticPressure)) {
    reason = "its static pressure is not finite";
    return std::nullopt;
  }
  // The bonus is taken as a raw count, the inverse of the encoder's Raw().
  file.bonus = Money::FromRaw(le::GetI64(bytes, record(11)));
  if (!getText(12, file.frequency, "frequency") || !getText(13, file.voltage, "voltage")) return std::nullopt;
  return file;
}

std::optional<CalculationFile> DecodeCalculationFileAnyLength(std::string_view bytes, std::size_t recordLength,
                                                              const CalculationFileCheck& accept,
                                                              std::string& reason, std::size_t* usedLength,
                                                              const CodePage& cp) {
  auto attempt = [&](std::size_t r, std::string& why) -> std::optional<CalculationFile> {
    std::optional<CalculationFile> file = DecodeCalculationFile(bytes, r, why, cp);
    // An empty accept function lets any content that decodes pass.
    if (file && accept && !accept(*file)) {
      why = "its power supply or values are not those of this program";
      file.reset();
    }
    // usedLength is written only for the length that succeeds.
    if (file && usedLength) *usedLength = r;
    return file;
  };
  // A whole file of 13 records points at its own length, so that length
  // comes first (after the one in force when the file has its size); then
  // the one in force with a last record cut short; then every other length
  // whose 13th record starts inside the file and whose 13 records hold it.
  const std::size_t size = bytes.size();
  const bool whole = size % kCalculationRecords == 0;
  const std::size_t own = size / kCalculationRecords;
  // Failures at guessed lengths go to this throwaway string, so `reason` always describes the
  // failure at the length in force.
  std::string ignored;
  if (whole && own == recordLength) {
    if (std::optional<CalculationFile> file = attempt(recordLength, reason)) return file;
  } else {
    // The file's own length is tried only when it is a legal record length.
    if (whole && LengthInRange(own))
      if (std::optional<CalculationFile> file = attempt(own, ignored)) return file;
    if (std::optional<CalculationFile> file = attempt(recordLength, reason)) return file;
  }
  // The file must fit in 13 records and the 13th record must start early enough to hold its 2-byte
  // count, which gives ceil(size / 13) <= r <= (size - 2) / 12. A 1900-byte file, for example, is
  // tried with lengths 148 to 158.
  const std::size_t low = std::max(kMinCalculationRecordLength, (size + kCalculationRecords - 1) / kCalculationRecords);
  // The size guard keeps the unsigned subtraction from wrapping on a file shorter than one count.
  const std::size_t high = std::min(kMaxCalculationRecordLength, size < kTextHeader ? 0 : (size - kTextHeader) / 12);
  for (std::size_t r = low; r <= high; ++r) {
    // Lengths tried above are skipped here.
    if (r == recordLength || (whole && r == own)) continue;
    if (std::optional<CalculationFile> file = attempt(r, ignored)) return file;
  }
  return std::nullopt;
}

CalculationFileResult WriteCalculationFile(const std::string& path, const CalculationFile& file,
                                           std::size_t recordLength, const WriteFault& fault) {
  std::string reason;
  const std::optional<std::string> bytes = EncodeCalculationFile(file, recordLength, reason);
  // An encoding failure reaches WriteProjectFile as an empty result together with its reason.
  return WriteProjectFile(path, bytes, reason, fault);
}

CalculationFileResult ReadCalculationFile(const std::string& path, std::size_t recordLength,
                                          const CalculationFileCheck& accept, CalculationFile& file) {
  // Files larger than 13 records of the longest length are refused before their bytes are decoded.
  const std::size_t most = kCalculationRecords * kMaxCalculationRecordLength;
  ReadResult read = ReadWholeFile(path, most);
  if (read.status == ReadStatus::TooLarge)
    return ProjectFileFailure(path, "read", "it holds " + Count(read.size) + " bytes, more than any calculation file");
  if (!read.ok()) return {false, read.message, read.reason};
  std::string reason;
  std::optional<CalculationFile> decoded = DecodeCalculationFileAnyLength(read.bytes, recordLength, accept, reason);
  if (!decoded) return ProjectFileFailure(path, "read", reason);
  // The caller's file is assigned only here, so every failure path leaves it untouched.
  file = std::move(*decoded);
  return {true, {}, {}};
}

}  // namespace vs
