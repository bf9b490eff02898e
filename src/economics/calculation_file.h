// The calculation file ("*.cal"): the units in force, both seasons' inputs,
// the model, fan speed, unit count, static pressure, bonus and power supply,
// one item per record of a fixed length that grows with the power-supply
// texts the selection screen had chosen when the calculation screen loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/codepage.h"
#include "core/project_records.h"
#include "core/units.h"
#include "economics/calculation_state.h"
#include "economics/money.h"

namespace vs {

// Bytes per record: 148 + the byte counts (in the system code page) of the
// chosen frequency and voltage texts.
std::size_t CalcRecordLength(std::string_view chosenFrequency, std::string_view chosenVoltage);

inline constexpr std::size_t kCalculationRecords = 13;
inline constexpr std::size_t kMinCalculationRecordLength = 148;
// Far beyond any power-supply text; only a runaway length is refused.
inline constexpr std::size_t kMaxCalculationRecordLength = 4096;

struct CalculationFile {
  UnitSettings units;        // those in force when written
  SeasonInput heating;       // always °C and %
  SeasonInput cooling;
  std::string model;
  std::string fanSpeed;      // empty for a model without fan-speed curves
  std::int16_t unitCount = 0;
  double staticPressure = 0; // Pa
  Money bonus;
  std::string frequency;     // the power supply's texts, as in the catalogue
  std::string voltage;

  bool operator==(const CalculationFile& other) const = default;
};

// Why a file cannot be written or read, or ok.
using CalculationFileResult = ProjectFileResult;

// The file's bytes for record length `recordLength`, zero filler; nothing
// (and `reason`) when a text does not fit its record or the length is out of
// range.
// Texts go through `cp`, the system code page unless a caller names another.
std::optional<std::string> EncodeCalculationFile(const CalculationFile& file, std::size_t recordLength,
                                                 std::string& reason, const CodePage& cp = CodePage::System());

// The content of `bytes` read with `recordLength`, else nothing and
// `reason`. The file holds 13 records (the last may stop after its text);
// every unit index must name a unit, every number be finite and every text
// fit its record.
std::optional<CalculationFile> DecodeCalculationFile(std::string_view bytes, std::size_t recordLength,
                                                     std::string& reason, const CodePage& cp = CodePage::System());

// Tells whether decoded content is usable (a known power supply, values in
// range); the reader tries the next record length when it is not.
using CalculationFileCheck = std::function<bool(const CalculationFile&)>;

// Reads with `recordLength` first; when that fails, with each other length
// the file's size allows, shortest first. The first content that decodes and
// passes `accept` wins; `usedLength` tells which length that was.
std::optional<CalculationFile> DecodeCalculationFileAnyLength(std::string_view bytes, std::size_t recordLength,
                                                              const CalculationFileCheck& accept,
                                                              std::string& reason,
                                                              std::size_t* usedLength = nullptr,
                                                              const CodePage& cp = CodePage::System());

// Writes through the one atomic writer: a failure leaves the old file.
CalculationFileResult WriteCalculationFile(const std::string& path, const CalculationFile& file,
                                           std::size_t recordLength, const WriteFault& fault = {});
// Reads `path` into `file`, which changes only on success.
CalculationFileResult ReadCalculationFile(const std::string& path, std::size_t recordLength,
                                          const CalculationFileCheck& accept, CalculationFile& file);

}  // namespace vs
