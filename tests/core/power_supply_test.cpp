// Which catalogue rows serve the power supply in force.
#include "core/power_supply.h"

#include <gtest/gtest.h>

namespace vs {
namespace {

ModelRecord Row(std::int32_t voltage, const char* frequency) {
  ModelRecord r;
  r.ModelName = "AV-250";
  r.Voltage = voltage;
  r.Frequency = frequency;
  DeriveRowKeys(r);
  return r;
}

TEST(PowerSupplyMatch, FrequencyTextOrAnyAndTheVoltageNumber) {
  const struct {
    std::int32_t rowVoltage;
    const char* rowFrequency;
    const char* frequency;
    const char* voltage;
    bool matches;
  } cases[] = {
      {230, "50", "50", "230", true},
      {230, "*", "60", "230", true},     // "*" serves every frequency
      {230, "*", "", "230", true},
      {230, "50", "50", " 230V", true},  // the leading number of the text
      {230, "50", "50", "230.0", true},
      {230, "50", "50", "230,0", true},  // never the user's decimal comma
      {230, "50", "60", "230", false},
      {230, "50", "50.0", "230", false},  // frequencies compare as texts
      {230, "50", " 50", "230", false},
      {230, "", "50", "230", false},
      {230, "50", "50", "231", false},
      {230, "50", "50", "230.5", false},
      {230, "*", "50", "V230", false},  // no leading number: 0 V
      {230, "*", "50", "", false},     // no supply chosen
      // Texts longer than a packed key holds still compare as texts.
      {230, "50-60 Hz", "50-60 Hz", "230", true},
      {230, "50-60 Hz", "50-60 HZ", "230", false},
      {230, "50-60 Hz", "50-60 H", "230", false},
      {230, "*", "50-60 Hz", "230", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rowFrequency) + " " + c.frequency + " / " + c.voltage);
    const ModelRecord row = Row(c.rowVoltage, c.rowFrequency);
    EXPECT_EQ(RowMatchesSupply(row, c.frequency, c.voltage), c.matches);
    EXPECT_EQ(SupplyMatch(c.frequency, c.voltage)(row), c.matches);
    EXPECT_EQ(SupplyKeyMatch(c.frequency, c.voltage)(row), c.matches);
  }
}

TEST(PowerSupplyMatch, VoltageTextReadsTheSameEverywhere) {
  const struct {
    const char* text;
    double volts;
  } cases[] = {{"230", 230}, {" 230V", 230}, {"230.0", 230}, {"115,5", 115}, {"", 0}, {"V", 0}};
  for (const auto& c : cases) EXPECT_EQ(SupplyVoltage(c.text), c.volts) << c.text;
}

}  // namespace
}  // namespace vs
