// The selection computation: reading the screen's inputs into air states,
// listing the models and unit counts that deliver the required air, and the
// results of the chosen entry. Used by the selection screen and the
// command-line tool; no controls are named here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "selection/model_performance.h"
#include "selection/selection_context.h"
#include "selection/selection_state.h"

namespace vs {

enum class HeaterMode {
  Power,        // the power field is the input
  Temperature,  // the outlet temperature field is the input
};

struct HeaterFields {
  HeaterMode mode = HeaterMode::Power;
  std::string power;       // W
  std::string outletTemp;  // display temperature unit
};

// The selection screen's input texts after confirmation (display units, the
// user's number format). The operations write back the heater field the user
// did not type and the "N/A" of the supply static pressure.
struct SelectionFields {
  std::string roomTemp;
  std::string roomHumidity;  // %
  OperatingPoint point;      // total supply air, supply and extract static pressure
  std::string outdoorTemp;
  std::string outdoorHumidity;  // %
  HeaterFields preHeater;
  HeaterFields afterHeater;
};

// Room, outdoor and pre-heated air into `ctx.state` and their texts into
// `results`; the pre-heater field the user did not type into `fields`.
void ReadSelectionInputs(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results);

// Largest unit count the entry text can carry.
inline constexpr int kMaxEntryUnits = 99;

// What an entry of the model list stands for.
struct ModelListChoice {
  std::string model;
  std::int16_t unitCount = 0;
  std::string fanSpeedName;
};

// An entry as the list shows it, with the choice it stands for kept beside
// the text: a model name may hold the comma the text is punctuated with, so
// the text is never read back.
struct ModelListItem {
  std::string text;  // "<model> x<nn>unit , \"<fan speed>\""
  ModelListChoice choice;
};

// The entries of every candidate row, fan speed and unit count that deliver
// the total supply air at the supply static pressure, ordered by unit count,
// then catalogue order, the rows without fan speed last. Empty when the total
// supply air is empty.
std::vector<ModelListItem> BuildModelList(const SelectionContext& ctx, const OperatingPoint& point);

// What the scan of BuildModelList finds before any text is written: the row,
// its unit count and where it sorts.
struct ModelListFind {
  int sortCount;  // unit count; rows without fan speed sort as 99
  int number;     // running number: catalogue order within a count
  std::uint32_t row;
  std::int16_t count;
};

// Storage that a caller rebuilding the list again and again keeps between
// rebuilds, so that once it has grown the scan allocates nothing.
struct ModelListBuffer {
  std::vector<ModelListFind> finds;
};

// BuildModelList into `items`, whose elements and their texts' storage are
// reused: the same entries as the form above.
void BuildModelList(const SelectionContext& ctx, const OperatingPoint& point, ModelListBuffer& buffer,
                    std::vector<ModelListItem>& items);

// Sets SelectedModel, SelectedFanSpeed and UnitCount from a chosen entry, as
// the screen does on every choice.
void ChooseModelListEntry(SelectionState& state, const ModelListChoice& choice);

// Whether the model list has an entry chosen.
enum class SelectionToCompute {
  NoEntry,      // the list is empty: the selection is forgotten, the results show zeros
  ChosenEntry,  // the choice in the state, set by ChooseModelListEntry
};

// The results of `what`. When the chosen entry no longer matches a row for
// the current power supply, nothing changes.
void ComputeSelection(const SelectionContext& ctx, SelectionFields& fields, SelectionResults& results,
                      SelectionToCompute what);

}  // namespace vs
