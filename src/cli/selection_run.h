// One selection as ventsizer-cli runs it: the inputs of the selection screen
// in display units, run through the same sequence the screen uses (read the
// inputs, build the model list, choose an entry, compute), and the heater
// bounds the screen enforces. Used by the select and schedule commands and
// the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "cli/cli_data.h"
#include "selection/selection_compute.h"

namespace vs::cli {

// Every input of the selection screen, in the display units of `units`.
// DefaultSelectionRequest fills in the screen's defaults.
struct SelectionRequest {
  UnitSettings units;
  int powerSupply = 0;  // 0-based position in the power-supply list (entry 1 = 0)
  bool perPerson = true;  // room conditions: airflow per person × persons, else total supply air
  double airflowPerPerson = 0;
  double persons = 0;
  double totalAir = 0;  // used when !perPerson
  double supplyPressure = 0;
  double extractPressure = 0;
  double roomTemp = 0;
  double roomHumidity = 0;
  double outdoorTemp = 0;
  double outdoorHumidity = 0;
  bool heatersNecessary = false;  // inlet heater "Necessary"
  HeaterMode preHeaterMode = HeaterMode::Power;
  double preHeaterPower = 0;  // W
  double preHeaterTemp = 0;   // used in temperature mode
  HeaterMode afterHeaterMode = HeaterMode::Power;
  double afterHeaterPower = 0;
  double afterHeaterTemp = 0;
  FanSpeedChecks fanSpeeds{};
  int entry = 1;  // 1-based entry of the model list to choose
};

// The selection screen's New defaults (see selection/selection_defaults.h)
// for `units`.
SelectionRequest DefaultSelectionRequest(const UnitSettings& units);

// The total supply air the request stands for, display airflow unit: the
// whole text of airflow per person × persons, or the typed total.
double RequestedTotalAir(const SelectionRequest& request);

struct SelectionRun {
  SelectionState state;
  SelectionResults results;
  SelectionFields fields;
  std::vector<std::string> entries;
  int chosen = 0;  // 1-based; 0 when the list is empty
};

// The preference marks a selection runs with: every model ("ALL"), or only
// the named ones, which may be none at all; then only the catalogue records
// without a fan-speed code remain candidates.
struct ModelMarks {
  bool all = true;
  std::vector<std::string> names;  // marked when !all
};

// Working copies of the lists the selection marks (candidates, preferences),
// prepared once and reused for many runs with the same preferences.
struct SelectionSetup {
  ProductCatalogue catalogue;  // Candidate marks set for the preferences and fan speeds
  ModelList models;            // marks set for the preferred models
  const PowerSupplyList* supplies = nullptr;
};

// Marks every entry of the model list for `marks.all`, else each named model
// (usage error for an unknown name). Runs ApplyModelFilters with `fanSpeeds`.
SelectionSetup PrepareSelection(const CliData& data, const ModelMarks& marks, const FanSpeedChecks& fanSpeeds);

// Runs the selection. Throws a usage error when `request.entry` is not an
// entry of the list (entry 1 of an empty list means no choice).
SelectionRun RunSelection(SelectionSetup& setup, const SelectionRequest& request);

// Refuses (usage error naming the option and its bounds) a heater value the
// screen would not keep for these results (ComputeHeaterBounds). Only with
// heaters "Necessary".
void CheckHeaterBounds(const SelectionRequest& request, const SelectionRun& run);

}  // namespace vs::cli
