// The selection inputs record's byte layout and its checks.
#include "selection/selection_inputs.h"

#include <cmath>
#include <cstring>

#include "core/little_endian.h"
#include "core/numbers.h"

namespace vs {
namespace {

// Each table entry ties a byte offset to a member pointer. Encoding, decoding and checking all
// walk the same tables, so the layout is stated once.
struct RealField {
  std::size_t offset;
  double SelectionInputs::*field;
  const char* name;
};
struct IntField {
  std::size_t offset;
  std::int16_t SelectionInputs::*field;
  const char* name;
};

// Doubles take 8 bytes each. The gaps at 24–39, 56–63 and 80–95 are the reserved arrays, copied
// separately.
constexpr RealField kReals[] = {
    {0, &SelectionInputs::Indoor_Temperature, "Indoor_Temperature"},
    {8, &SelectionInputs::Indoor_Relative_humidity, "Indoor_Relative_humidity"},
    {16, &SelectionInputs::Airflow_per_person, "Airflow_per_person"},
    {40, &SelectionInputs::Number_of_persons, "Number_of_persons"},
    {48, &SelectionInputs::Total_supply_air, "Total_supply_air"},
    {64, &SelectionInputs::Supply_pressure, "Supply_pressure"},
    {72, &SelectionInputs::Extract_pressure, "Extract_pressure"},
    {96, &SelectionInputs::Inlet_Heater, "Inlet_Heater"},
    {104, &SelectionInputs::After_Heater, "After_Heater"},
    {112, &SelectionInputs::Pre_Temperature, "Pre_Temperature"},
    {120, &SelectionInputs::After_Temperature, "After_Temperature"},
    {128, &SelectionInputs::Outdoor_Temperature, "Outdoor_Temperature"},
    {136, &SelectionInputs::Outdoor_Relative_humidity, "Outdoor_Relative_humidity"},
};

// The six int16 fields fill bytes 144 to 155, ending exactly at kSelectionInputsSize (156).
constexpr IntField kInts[] = {
    {144, &SelectionInputs::Option1, "Option1"},
    {146, &SelectionInputs::optPreHeater, "optPreHeater"},
    {148, &SelectionInputs::optAfterHeater, "optAfterHeater"},
    {150, &SelectionInputs::optInletHeater, "optInletHeater"},
    {152, &SelectionInputs::PowerSupply, "PowerSupply"},
    {154, &SelectionInputs::Frequency, "Frequency"},
};

constexpr std::size_t kReserved24 = 24, kReserved56 = 56, kReserved80 = 80;

}  // namespace

std::string EncodeSelectionInputs(const SelectionInputs& inputs) {
  // The buffer starts zero-filled at full size, and each field overwrites its slot in place, so
  // the length stays 156.
  std::string out(kSelectionInputsSize, '\0');
  std::string field;
  for (const RealField& f : kReals) {
    field.clear();
    le::PutF64(field, inputs.*f.field);
    out.replace(f.offset, field.size(), field);
  }
  for (const IntField& f : kInts) {
    field.clear();
    le::PutI16(field, inputs.*f.field);
    out.replace(f.offset, field.size(), field);
  }
  // Reserved bytes are written back exactly as decoded, so a read followed by a write keeps them.
  std::memcpy(out.data() + kReserved24, inputs.ReservedAt24.data(), inputs.ReservedAt24.size());
  std::memcpy(out.data() + kReserved56, inputs.ReservedAt56.data(), inputs.ReservedAt56.size());
  std::memcpy(out.data() + kReserved80, inputs.ReservedAt80.data(), inputs.ReservedAt80.size());
  return out;
}

SelectionInputs DecodeSelectionInputs(std::string_view bytes) {
  SelectionInputs r;
  // Nothing here checks the length. Callers must pass at least 156 bytes, as DecodeSelectionFile
  // does after its length test.
  for (const RealField& f : kReals) r.*f.field = le::GetF64(bytes, f.offset);
  for (const IntField& f : kInts) r.*f.field = le::GetI16(bytes, f.offset);
  std::memcpy(r.ReservedAt24.data(), bytes.data() + kReserved24, r.ReservedAt24.size());
  std::memcpy(r.ReservedAt56.data(), bytes.data() + kReserved56, r.ReservedAt56.size());
  std::memcpy(r.ReservedAt80.data(), bytes.data() + kReserved80, r.ReservedAt80.size());
  return r;
}

std::string CheckSelectionInputs(SelectionInputs& inputs) {
  // Finiteness is tested first, and the first non-finite field is the one named in the reason.
  for (const RealField& f : kReals)
    if (!std::isfinite(inputs.*f.field)) return std::string(f.name) + " is not a finite number";
  // A 2 is normalised before the 0-or-1 test below, so it passes as 1.
  if (inputs.Option1 == 2) inputs.Option1 = 1;
  for (const IntField& f : kInts) {
    // These two fields hold volts and hertz, not flags, so they are left out of the 0-or-1 test.
    if (f.field == &SelectionInputs::PowerSupply || f.field == &SelectionInputs::Frequency) continue;
    const std::int16_t v = inputs.*f.field;
    if (v != 0 && v != 1) return std::string(f.name) + " is " + std::to_string(v) + ", not 0 or 1";
  }
  return {};
}

bool IsRecordSupply(const PowerSupply& supply, const SelectionInputs& inputs) {
  // Only the leading numbers are compared; for example, a voltage text "230" matches a PowerSupply
  // of 230.
  return LeadingNumber(supply.Frequency) == inputs.Frequency && LeadingNumber(supply.Voltage) == inputs.PowerSupply;
}

}  // namespace vs
