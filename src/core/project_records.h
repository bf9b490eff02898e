// What the two project files (".aer" and ".cal") share: records of one
// length, each item at the start of its record with zero filler; the four
// unit indexes in the first four records; and how a failed read or write is
// told.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/units.h"

namespace vs {

inline constexpr std::size_t kUnitRecords = 4;

// A project file's read or write: ok, or the message naming the file and the
// reason alone.
using ProjectFileResult = WriteResult;

// "\"<path>\" cannot be <verb>: <reason>".
ProjectFileResult ProjectFileFailure(const std::string& path, const std::string& verb, std::string reason);

// Writes a file's encoded bytes through the atomic writer; without bytes,
// tells `reason`, why they could not be made.
ProjectFileResult WriteProjectFile(const std::string& path, const std::optional<std::string>& bytes,
                                   const std::string& reason, const WriteFault& fault);

// Fills the record under way with zeros up to the next multiple of `recordLength`.
void EndRecord(std::string& out, std::size_t recordLength);

// The four unit indexes (temperature, pressure, airflow, enthalpy), each in
// its own record.
void PutUnitRecords(std::string& out, const UnitSettings& units, std::size_t recordLength);

// Reads the four unit indexes from records 1 to 4; the reason when one is not
// a unit (then `units` is left partly filled), else empty. `bytes` holds at
// least the four records' first two bytes.
std::string GetUnitRecords(std::string_view bytes, std::size_t recordLength, UnitSettings& units);

}  // namespace vs
