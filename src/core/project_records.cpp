/*
 * Encodes and decodes the parts both project files share, and words their failures. Writers append
 * items to a growing byte string and call EndRecord after each, so every item starts on a record
 * boundary. PutUnitRecords writes the four unit indexes in kUnits order, and GetUnitRecords reads
 * them back at offsets i * recordLength from the same table, so both follow any change to its
 * order. WriteProjectFile hands the encoded bytes to the atomic writer, or reports through
 * ProjectFileFailure why none could be made.
 */
#include "core/project_records.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/little_endian.h"

namespace vs {
namespace {

// Unit indexes in file order, with the largest each may be.
struct UnitField {
  std::int16_t UnitSettings::*field;
  std::int16_t max;
  const char* name;
};
constexpr std::array<UnitField, kUnitRecords> kUnits{{
    {&UnitSettings::Temperature, kMaxTemperatureUnit, "temperature"},
    {&UnitSettings::Pressure, kMaxPressureUnit, "pressure"},
    {&UnitSettings::Airflow, kMaxAirflowUnit, "airflow"},
    {&UnitSettings::Enthalpy, kMaxEnthalpyUnit, "enthalpy"},
}};

}  // namespace

ProjectFileResult ProjectFileFailure(const std::string& path, const std::string& verb, std::string reason) {
  return {false, "\"" + path + "\" cannot be " + verb + ": " + reason, std::move(reason)};
}

ProjectFileResult WriteProjectFile(const std::string& path, const std::optional<std::string>& bytes,
                                   const std::string& reason, const WriteFault& fault) {
  if (!bytes) return ProjectFileFailure(path, "written", reason);
  return WriteFileAtomically(path, *bytes, fault);
}

void EndRecord(std::string& out, std::size_t recordLength) {
  // Rounds the length up to a whole number of records: with recordLength 16, a size of 18 becomes
  // 32, 32 stays 32 and 0 stays 0.
  out.resize((out.size() + recordLength - 1) / recordLength * recordLength, '\0');
}

void PutUnitRecords(std::string& out, const UnitSettings& units, std::size_t recordLength) {
  for (const UnitField& u : kUnits) {
    le::PutI16(out, units.*u.field);
    EndRecord(out, recordLength);
  }
}

std::string GetUnitRecords(std::string_view bytes, std::size_t recordLength, UnitSettings& units) {
  for (std::size_t i = 0; i < kUnits.size(); ++i) {
    const std::int16_t v = le::GetI16(bytes, i * recordLength);
    if (v < 0 || v > kUnits[i].max)
      return "its " + std::string(kUnits[i].name) + " unit " + std::to_string(v) + " is not a unit";
    units.*kUnits[i].field = v;
  }
  return {};
}

}  // namespace vs
