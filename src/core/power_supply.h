// Which catalogue rows serve the power supply in force, and the one reading of
// a supply's voltage text. Used by the selection, the economic calculation
// and every front end that lists models for a supply.
#pragma once

#include <string_view>

#include "core/catalogue.h"
#include "core/catalogue_keys.h"

namespace vs {

// The volts of a voltage text: its leading number with "." as decimal point,
// whatever the user's locale ("230", " 230V", "230.0" -> 230); 0 when the
// text does not start with a number (no supply chosen).
double SupplyVoltage(std::string_view voltageText);

// The supply in force, its voltage text read once for a scan over many rows.
// A row serves it when the row's Frequency equals the frequency text or is
// "*" (every frequency) and the row's Voltage equals SupplyVoltage(voltage).
// The frequency text must outlive the match.
class SupplyMatch {
 public:
  SupplyMatch(std::string_view frequency, std::string_view voltage)
      : frequency_(frequency), volts_(SupplyVoltage(voltage)) {}
  bool operator()(const ModelRecord& row) const {
    return (row.Frequency == frequency_ || row.Frequency == "*") && static_cast<double>(row.Voltage) == volts_;
  }

 private:
  std::string_view frequency_;
  double volts_;
};

// SupplyMatch on the rows' derived keys (DeriveRowKeys), for the scans that
// run on every recomputation: two number comparisons a row instead of two
// text comparisons. The frequency text must outlive the match.
class SupplyKeyMatch {
 public:
  SupplyKeyMatch(std::string_view frequency, std::string_view voltage)
      : frequency_(frequency), key_(FrequencyKeyOf(frequency)), volts_(SupplyVoltage(voltage)) {}
  bool operator()(const ModelRecord& row) const {
    if (static_cast<double>(row.Voltage) != volts_) return false;
    if (row.FrequencyKey == key_) return key_ != kLongFrequencyKey || row.Frequency == frequency_;
    return row.FrequencyKey == kAnyFrequencyKey;
  }

 private:
  std::string_view frequency_;
  std::uint64_t key_;
  double volts_;
};

// One row against the supply in force (see SupplyMatch).
inline bool RowMatchesSupply(const ModelRecord& row, std::string_view frequency, std::string_view voltage) {
  return SupplyMatch(frequency, voltage)(row);
}

}  // namespace vs
