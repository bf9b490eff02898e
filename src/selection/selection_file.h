// The selection file ("*.aer"): the units in force, the selection inputs, the
// preference marks of the model list and the fan-speed classes, in records
// of a fixed length that grows with the catalogue's model count. Written and
// read by the selection screen's File menu.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/catalogue.h"
#include "core/project_records.h"
#include "core/units.h"
#include "selection/model_performance.h"
#include "selection/selection_inputs.h"

namespace vs {

// Bytes per record for a catalogue of `modelCount` models (the model list
// without its "ALL"): 6 per model + 164. A file is read back only with a
// catalogue of as many models.
std::size_t SelectionRecordLength(std::size_t modelCount);
// The records of the file: four unit indexes, the inputs, the model-list
// entries 0 to m, the fan-speed classes; so (7 + m) records.
std::size_t SelectionFileSize(std::size_t modelCount);
// The largest file written or read: far beyond any real catalogue (about
// 3,300 models), so only a runaway model list is refused.
inline constexpr std::size_t kMaxSelectionFileBytes = 64 * 1024 * 1024;

struct SelectionFile {
  UnitSettings units;
  SelectionInputs inputs;
  ModelList models;  // entries 0 ("ALL") to m with their preference marks
  FanSpeedChecks fanSpeedChecks{};
};

// Why a file cannot be written or read, or ok.
using SelectionFileResult = ProjectFileResult;

// The bytes of the file for `file.models.size() - 1` models; record filler is
// zeros. Nothing when a model name does not fit its record, the model list is
// empty or the file would pass kMaxSelectionFileBytes; `reason` says which.
std::optional<std::string> EncodeSelectionFile(const SelectionFile& file, std::string& reason);

// The file's content when `bytes` is a selection file for `modelCount`
// models, else nothing and `reason`. The length must be that of the format;
// the last record may end after its eight bytes (its filler has no meaning).
// Every unit index must name a unit, every mark, fan-speed class and option
// be 0 or 1 (a room-conditions option of 2 reads as 1), every number be
// finite and every name fit its record.
std::optional<SelectionFile> DecodeSelectionFile(std::string_view bytes, std::size_t modelCount,
                                                 std::string& reason);

// Writes the file at `path` through the one atomic writer: a failure leaves
// the old file as it was.
SelectionFileResult WriteSelectionFile(const std::string& path, const SelectionFile& file,
                                       const WriteFault& fault = {});
// Reads the file at `path` into `file`, which changes only on success.
SelectionFileResult ReadSelectionFile(const std::string& path, std::size_t modelCount, SelectionFile& file);

}  // namespace vs
