// Writing and reading the selection file record by record.
#include "selection/selection_file.h"


#include "core/codepage.h"
#include "core/file_reader.h"
#include "core/little_endian.h"
#include "core/project_records.h"

namespace vs {
namespace {

// A record is 164 bytes plus 6 per model; for 100 models that gives 6 × 100 + 164 = 764 bytes.
constexpr std::size_t kRecordBase = 164;
constexpr std::size_t kRecordPerModel = 6;
// An entry record starts with an int16 preference mark and a uint16 byte count for the name, so a
// name fits only when 4 plus its encoded length is at most the record length.
constexpr std::size_t kEntryHeader = 4;      // mark, name byte count
constexpr std::size_t kFanSpeedBytes = 8;    // four int16 values

std::string Count(std::size_t n) { return std::to_string(n); }

bool IsFlag(std::int16_t v) { return v == 0 || v == 1; }

// Whether a file for m models stays within kMaxSelectionFileBytes; the first
// test keeps the size's products from wrapping.
bool WithinLimit(std::size_t m) {
  // The first test bounds m so that (6m + 164) times the record count cannot wrap size_t. Only
  // then is the real size compared with the limit.
  return m <= kMaxSelectionFileBytes / kRecordPerModel && SelectionFileSize(m) <= kMaxSelectionFileBytes;
}
std::string TooLarge(std::size_t m) { return "a selection file for " + Count(m) + " models would be too large"; }

}  // namespace

std::size_t SelectionRecordLength(std::size_t modelCount) { return kRecordPerModel * modelCount + kRecordBase; }

std::size_t SelectionFileSize(std::size_t modelCount) {
  // The records are the unit records, the inputs record, the m + 1 model-list entries (entry 0
  // included) and the fan-speed record. For 100 models and the header's seven fixed records, that
  // is 107 × 764 = 81,748 bytes.
  return (kUnitRecords + 3 + modelCount) * SelectionRecordLength(modelCount);
}

std::optional<std::string> EncodeSelectionFile(const SelectionFile& file, std::string& reason) {
  // The emptiness test must come before `size() - 1`, which would wrap to the largest size_t on an
  // empty list.
  if (file.models.empty()) {
    reason = "the model list is empty";
    return std::nullopt;
  }
  const std::size_t m = file.models.size() - 1;
  if (!WithinLimit(m)) {
    reason = TooLarge(m);
    return std::nullopt;
  }
  const std::size_t r = SelectionRecordLength(m);
  std::string out;
  // Every record is padded to full length by EndRecord, so the output always ends up exactly this
  // size.
  out.reserve(SelectionFileSize(m));
  // Each item starts a record; the rest of the record is zeros.
  auto endRecord = [&] { EndRecord(out, r); };

  PutUnitRecords(out, file.units, r);
  out += EncodeSelectionInputs(file.inputs);
  endRecord();
  // Names are written in the system code page. The stored count is the encoded byte length, not
  // the character count.
  const CodePage& cp = CodePage::System();
  for (const ModelListEntry& e : file.models) {
    const std::string name = cp.Encode(e.Name);
    if (kEntryHeader + name.size() > r) {
      reason = "the model name \"" + e.Name + "\" is too long for its record";
      return std::nullopt;
    }
    le::PutI16(out, e.Mark);
    le::PutU16(out, static_cast<std::uint16_t>(name.size()));
    out += name;
    endRecord();
  }
  // The fan-speed classes go in the last record, and its filler is written too, although a reader
  // accepts the file without it.
  for (std::int16_t check : file.fanSpeedChecks) le::PutI16(out, check);
  endRecord();
  return out;
}

std::optional<SelectionFile> DecodeSelectionFile(std::string_view bytes, std::size_t modelCount,
                                                 std::string& reason) {
  const std::size_t m = modelCount;
  if (!WithinLimit(m)) {
    reason = TooLarge(m);
    return std::nullopt;
  }
  const std::size_t r = SelectionRecordLength(m);
  const std::size_t full = SelectionFileSize(m);
  // The last record may stop right after its eight fan-speed bytes. For 100 models the accepted
  // lengths run from 81,748 − 764 + 8 = 80,992 to 81,748 bytes.
  const std::size_t least = full - r + kFanSpeedBytes;
  if (bytes.size() < least || bytes.size() > full) {
    reason = "it holds " + Count(bytes.size()) + " bytes; a selection file for " + Count(m) + " models holds " +
             Count(full);
    return std::nullopt;
  }
  // Records are numbered from 1, so the inputs record, which is number 5, starts at 4r.
  auto record = [&](std::size_t n) { return (n - 1) * r; };  // records count from 1

  SelectionFile file;
  if (std::string why = GetUnitRecords(bytes, r, file.units); !why.empty()) {
    reason = std::move(why);
    return std::nullopt;
  }
  file.inputs = DecodeSelectionInputs(bytes.substr(record(5), kSelectionInputsSize));
  // The check may rewrite a room-conditions option of 2 to 1 in `file.inputs` before it is kept.
  if (std::string why = CheckSelectionInputs(file.inputs); !why.empty()) {
    reason = "its " + why;
    return std::nullopt;
  }
  const CodePage& cp = CodePage::System();
  file.models.reserve(m + 1);
  for (std::size_t k = 0; k <= m; ++k) {
    const std::size_t at = record(6 + k);
    const std::int16_t mark = le::GetI16(bytes, at);
    const std::size_t length = le::GetU16(bytes, at + 2);
    // Bounding the length to the record keeps the substr below inside this entry's record. A mark
    // other than 0 or 1 rejects the whole file.
    if (!IsFlag(mark) || kEntryHeader + length > r) {
      reason = "its model-list entry " + Count(k) + " is damaged";
      return std::nullopt;
    }
    file.models.push_back({mark, cp.Decode(bytes.substr(at + kEntryHeader, length))});
  }
  // Record 7 + m follows entries 0 to m. Its first eight bytes lie within the minimum length
  // checked above.
  const std::size_t checks = record(7 + m);
  for (std::size_t i = 0; i < file.fanSpeedChecks.size(); ++i) {
    const std::int16_t v = le::GetI16(bytes, checks + 2 * i);
    if (!IsFlag(v)) {
      reason = "its fan-speed class " + Count(i + 1) + " is " + std::to_string(v) + ", not 0 or 1";
      return std::nullopt;
    }
    file.fanSpeedChecks[i] = v;
  }
  return file;
}

SelectionFileResult WriteSelectionFile(const std::string& path, const SelectionFile& file, const WriteFault& fault) {
  std::string reason;
  // When encoding fails, the empty optional and its reason are handed to WriteProjectFile
  // together.
  const std::optional<std::string> bytes = EncodeSelectionFile(file, reason);
  return WriteProjectFile(path, bytes, reason, fault);
}

SelectionFileResult ReadSelectionFile(const std::string& path, std::size_t modelCount, SelectionFile& file) {
  // The limit is tested before SelectionFileSize is computed, so that size cannot wrap. The size
  // also caps how much ReadWholeFile will take.
  if (!WithinLimit(modelCount)) return ProjectFileFailure(path, "read", TooLarge(modelCount));
  ReadResult read = ReadWholeFile(path, SelectionFileSize(modelCount));
  if (read.status == ReadStatus::TooLarge)
    return ProjectFileFailure(path, "read", "it holds " + Count(read.size) + " bytes; a selection file for " +
                                     Count(modelCount) + " models holds " + Count(SelectionFileSize(modelCount)));
  // Read failures other than an oversize file pass their message and reason through unchanged.
  if (!read.ok()) return {false, read.message, read.reason};
  std::string reason;
  std::optional<SelectionFile> decoded = DecodeSelectionFile(read.bytes, modelCount, reason);
  if (!decoded) return ProjectFileFailure(path, "read", reason);
  // `file` is replaced only after every check has passed, so a failed read leaves the caller's
  // file as it was.
  file = std::move(*decoded);
  return {true, {}, {}};
}

}  // namespace vs
