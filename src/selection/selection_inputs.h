// The inputs of the selection screen in internal units (°C, %, m3/h, Pa, W):
// the one record that carries them between the screen, the selection file
// and the selection defaults. The field names are the defaults' key names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/catalogue.h"

namespace vs {

// Bytes of the record in a selection file.
inline constexpr std::size_t kSelectionInputsSize = 156;

struct SelectionInputs {
  double Indoor_Temperature = 0;         // room dry bulb, °C
  double Indoor_Relative_humidity = 0;   // %
  double Airflow_per_person = 0;         // m3/h
  std::array<std::uint8_t, 16> ReservedAt24{};  // two 8-byte values nobody sets; kept as read
  double Number_of_persons = 0;
  double Total_supply_air = 0;           // m3/h
  std::array<std::uint8_t, 8> ReservedAt56{};
  double Supply_pressure = 0;            // Pa
  double Extract_pressure = 0;           // Pa
  std::array<std::uint8_t, 16> ReservedAt80{};
  double Inlet_Heater = 0;               // the pre-heater's power, W
  double After_Heater = 0;               // W
  double Pre_Temperature = 0;            // pre-heater outlet, °C
  double After_Temperature = 0;          // after-heater outlet, °C
  double Outdoor_Temperature = 0;        // °C
  double Outdoor_Relative_humidity = 0;  // %
  std::int16_t Option1 = 0;         // room conditions: 0 per person, 1 total supply air
  std::int16_t optPreHeater = 0;    // 0 power given, 1 outlet temperature given
  std::int16_t optAfterHeater = 0;  // 0 power given, 1 outlet temperature given
  std::int16_t optInletHeater = 0;  // 0 "Necessary", 1 "Unnecessary"; the screen always gives 1
  std::int16_t PowerSupply = 0;     // V
  std::int16_t Frequency = 0;       // Hz

  bool operator==(const SelectionInputs&) const = default;
};

// The 156 bytes of the record, little-endian, reserved bytes as held.
std::string EncodeSelectionInputs(const SelectionInputs& inputs);
// The record from the first 156 bytes of `bytes`, which must hold at least
// that many. No value is checked here.
SelectionInputs DecodeSelectionInputs(std::string_view bytes);

// Why the record cannot be put on a screen, or empty when it can: a number
// that is not finite, or an option that is neither 0 nor 1. A room-conditions
// option of 2 is changed to 1 here, as the defaults read it.
std::string CheckSelectionInputs(SelectionInputs& inputs);

// Whether a power-supply entry is the record's voltage and frequency, its
// texts read as numbers ("230", "50").
bool IsRecordSupply(const PowerSupply& supply, const SelectionInputs& inputs);

}  // namespace vs
