// Small catalogues built in code for the selection tests: rows with given
// curves, fan-speed codes and type codes, and a context around them.
#pragma once

#include <array>
#include <string>

#include "core/catalogue.h"
#include "core/catalogue_keys.h"
#include "core/units.h"
#include "selection/selection_compute.h"
#include "selection/selection_context.h"
#include "support/scripted_prompt.h"

namespace vs::test {

struct RowDef {
  std::string name = "QV-100T2";
  std::string fanCode = "1";    // "" for a row without fan speed
  double c0 = 300;              // air volume at 0 Pa, m3/h
  double c1 = 0;                // m3/h per Pa
  std::string type = "1";
  double threshold = 0;         // m3/h
  double maxStatic = 1000;      // Pa
  std::int32_t voltage = 230;
  std::string frequency = "50";
};

inline ModelRecord MakeRow(const RowDef& s) {
  ModelRecord r;
  r.Candidate = true;
  r.ModelName = s.name;
  r.Voltage = s.voltage;
  r.Frequency = s.frequency;
  r.FanSpeedCode = s.fanCode;
  r.FanSpeedName = FanSpeedCaption(s.fanCode);
  r.AirVolumeCurve = {0, 0, 0, s.c1, s.c0};
  r.TempEffHeat = {0, 0, 0, 70};
  r.TempEffCool = {0, 0, 0, 65};
  r.EnthEffHeat = {0, 0, 0, 60};
  r.EnthEffCool = {0, 0, 0, 55};
  r.SoundLevel = "25.5";
  r.AirVolumeThreshold = s.threshold;
  r.MaxStaticPressure = s.maxStatic;
  r.TypeCode = s.type;
  DeriveRowKeys(r);
  return r;
}

// Rows that take no part (not candidates); they only make the catalogue long
// enough for the unit counts a test needs (counts never exceed the row count).
inline void AddFiller(ProductCatalogue& catalogue, int rows) {
  for (int i = 0; i < rows; ++i) {
    ModelRecord r = MakeRow({.name = "FILLER"});
    r.Candidate = false;
    catalogue.push_back(r);
  }
}

struct SelectionEnv {
  ProductCatalogue catalogue;
  ModelList modelList{{1, "ALL"}};
  PowerSupplyList supplies{{"230", "50", "230V 50Hz"}, {"115", "60", "115V 60Hz"}};
  UnitSettings units;
  SelectionState state;
  ScriptedPrompt prompt;
  char sep = '.';

  SelectionEnv() {
    state.CurrentVoltage = "230";
    state.CurrentFrequency = "50";
  }
  SelectionContext Context() {
    return SelectionContext{.catalogue = catalogue,
                            .modelList = modelList,
                            .powerSupplies = supplies,
                            .units = units,
                            .decimalSeparator = sep,
                            .state = state,
                            .prompt = &prompt};
  }
};

// Screen fields of an ordinary heating case: room 20 °C 50 %, outdoor -5 °C
// 80 %, 300 m3/h at 50 Pa, no heaters.
inline SelectionFields HeatingFields() {
  SelectionFields f;
  f.roomTemp = "20";
  f.roomHumidity = "50";
  f.point.totalSupplyAir = "300";
  f.point.supplyPressure = "50";
  f.point.extractPressure = "50";
  f.outdoorTemp = "-5";
  f.outdoorHumidity = "80";
  f.preHeater = {HeaterMode::Power, "0", ""};
  f.afterHeater = {HeaterMode::Power, "0", ""};
  return f;
}

}  // namespace vs::test
