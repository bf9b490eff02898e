// The schedule command's throughput in rooms per second: one room file of
// varied rooms scheduled on one selection screen, as ventsizer-cli does,
// against a bare loop that computes the same rooms straight with the
// selection engine (inputs read, list built, first entry computed; no
// screen, no CSV).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.h"
#include "cli/schedule_command.h"
#include "core/numbers.h"
#include "selection/model_performance.h"
#include "selection/selection_compute.h"
#include "shipped_product.h"
#include "ui/selection/selection_driver.h"

namespace {

using namespace vs;
using namespace vs::cli;

// Power-supply labels written into the room file's last column, picked by RoomInputs::supply,
// which is always 0, 1 or 2.
const char* const kSupplies[] = {"220V 50Hz", "220V 60Hz", "230V 50Hz"};

// The inputs of room `i`: varied air volumes, pressures, climates and power supplies.
struct RoomInputs {
  // True for odd rooms. These rooms give their air as persons times airflow per person. Even rooms
  // give totalAir alone.
  bool perPerson;
  int persons, airflowPerPerson, totalAir, supplyPressure;
  double roomTemp;
  int roomRh, outdoorTemp, outdoorRh, supply;
};

// Every input is derived from the index alone, so the room file, the typed entries and the bare
// loop all see the same rooms. For example, room 3 is per person with 5 persons at 18, supply
// pressure 39, room 21.5 at 43, outdoor -7 at 53, and supply 0.
RoomInputs Room(std::size_t i) {
  return {i % 2 == 1,
          static_cast<int>(2 + i % 60),
          static_cast<int>(15 + i % 20),
          static_cast<int>(100 + (i * 37) % 3000),
          static_cast<int>((i * 13) % 250),
          20 + static_cast<double>(i % 8) * 0.5,
          static_cast<int>(40 + i % 20),
          static_cast<int>(i % 45) - 10,
          static_cast<int>(50 + i % 40),
          static_cast<int>(i % 3)};
}

// Builds the CSV text once: the header, then one CsvLine per room. Per-person rooms leave
// total_air empty and the others leave persons and airflow_per_person empty, so each row gives its
// air in exactly one way.
std::string RoomFile(std::size_t rooms) {
  std::string csv = "room,persons,airflow_per_person,total_air,supply_pressure,room_temp,room_rh,outdoor_temp,"
                    "outdoor_rh,power_supply\n";
  for (std::size_t i = 0; i < rooms; ++i) {
    const RoomInputs r = Room(i);
    std::vector<std::string> f = {"Room " + std::to_string(i)};
    if (r.perPerson)
      f.insert(f.end(), {std::to_string(r.persons), std::to_string(r.airflowPerPerson), ""});
    else
      f.insert(f.end(), {"", "", std::to_string(r.totalAir)});
    // room_temp is the only double and is written with PlainText, as the bare loop makes its field
    // texts. Room 3's 20 + 3 × 0.5 becomes 21.5.
    f.insert(f.end(), {std::to_string(r.supplyPressure), PlainText(r.roomTemp), std::to_string(r.roomRh),
                       std::to_string(r.outdoorTemp), std::to_string(r.outdoorRh), kSupplies[r.supply]});
    csv += CsvLine(f);
  }
  return csv;
}

// Each call copies up to `size` bytes into `to`, drops them from the view and returns how many it
// copied, so a call after the end returns 0. The lambda holds a copy of the view, not of the text,
// so the string behind it must outlive the source. Each TextSource call starts again from the
// first byte.
CsvReader::Source TextSource(std::string_view text) {
  return [text](char* to, std::size_t size) mutable {
    const std::size_t n = std::min(size, text.size());
    text.copy(to, n);
    text.remove_prefix(n);
    return n;
  };
}

void BM_ScheduleRooms(benchmark::State& bm) {
  const ProductData& data = bench::ShippedProduct();
  // The screen is built once, outside the timed loop, so each iteration times only Schedule over
  // the whole file. The last argument matches the one given to ApplyModelFilters in the bare loop.
  StandaloneSelectionScreen screen(data, UnitSettings{}, {}, {1, 1, 1, 1});
  const std::size_t rooms = static_cast<std::size_t>(bm.range(0));
  const std::string csv = RoomFile(rooms);
  std::string written;
  // Output lines are appended to `written`, which is cleared at the top of each iteration so it
  // holds one run's output. Notes are dropped.
  const ScheduleSink sink{.write = [&](std::string_view line) { written += line; },
                          .note = [](std::size_t, const std::string&) {}};
  std::size_t scheduled = 0;
  for (auto _ : bm) {
    written.clear();
    // A fresh TextSource each iteration rereads the file from its start. Only the last iteration's
    // count survives for the check after the loop.
    scheduled = Schedule(screen, data.Supplies, TextSource(csv), sink).scheduled;
    benchmark::DoNotOptimize(written.data());
  }
  // Checked after timing, so a run that left rooms out ends as an error instead of giving a rate.
  if (scheduled != rooms) bm.SkipWithError("not every room was scheduled");
  // kIsIterationInvariantRate multiplies the room count by the iterations and divides by the
  // elapsed time, giving rooms per second. For example, 1000 rooms at 50 ms per iteration gives
  // 20,000.
  bm.counters["rooms_per_second"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScheduleRooms)->Arg(1000)->Unit(benchmark::kMillisecond);

// The way the schedule went before: the same rooms typed into the screen
// field by field, each confirmation computing (no CSV read or written).
void BM_RoomsTypedFieldByField(benchmark::State& bm) {
  const ProductData& data = bench::ShippedProduct();
  StandaloneSelectionScreen screen(data, UnitSettings{}, {}, {1, 1, 1, 1});
  const std::size_t rooms = static_cast<std::size_t>(bm.range(0));
  // The inputs are built before timing, so the loop times only entering them.
  std::vector<SelectionEntryValues> inputs;
  for (std::size_t i = 0; i < rooms; ++i) {
    const RoomInputs r = Room(i);
    SelectionEntryValues in;
    in.powerSupply = r.supply;
    in.perPerson = r.perPerson;
    if (r.perPerson) {
      in[SelField::AirflowPerPerson] = r.airflowPerPerson;
      in[SelField::Persons] = r.persons;
    } else {
      in[SelField::TotalAir] = r.totalAir;
    }
    in[SelField::SupplyPressure] = r.supplyPressure;
    // The room file has no extract pressure column. 150 is the same value the bare loop writes as
    // "150".
    in[SelField::ExtractPressure] = 150;
    in[SelField::RoomTemp] = r.roomTemp;
    in[SelField::RoomHumidity] = r.roomRh;
    in[SelField::OutdoorTemp] = r.outdoorTemp;
    in[SelField::OutdoorHumidity] = r.outdoorRh;
    inputs.push_back(in);
  }
  for (auto _ : bm) {
    for (const SelectionEntryValues& in : inputs) {
      // A new SelectionEntry over the same screen for each room receives all of that room's
      // values.
      SelectionEntry entry(screen.Screen());
      entry.Enter(in);
      // Reading the results through DoNotOptimize keeps the work behind them from being dropped.
      benchmark::DoNotOptimize(screen.Screen().Results().aerivo.dryBulb.data());
    }
  }
  bm.counters["rooms_per_second"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RoomsTypedFieldByField)->Arg(1000)->Unit(benchmark::kMillisecond);

// The reference: the same rooms computed once each by the engine alone, on
// field texts made with the numbers module as the screen makes them.
void BM_BareLoopOverTheRooms(benchmark::State& bm) {
  const ProductData& data = bench::ShippedProduct();
  // Local copies, so the marks and filtering below change these and leave the shared const data
  // untouched.
  ProductCatalogue catalogue = data.Catalogue;
  ModelList models = data.Models;
  for (ModelListEntry& m : models) m.Mark = 1;
  FanSpeedGroups groups;
  SelectionState state;
  const UnitSettings units;
  const SelectionContext ctx{.catalogue = catalogue,
                             .modelList = models,
                             .powerSupplies = data.Supplies,
                             .units = units,
                             .decimalSeparator = '.',
                             .state = state,
                             .prompt = nullptr};
  // Filtering runs once, outside the timed loop.
  ApplyModelFilters(ctx, {1, 1, 1, 1}, groups);
  const std::size_t rooms = static_cast<std::size_t>(bm.range(0));
  SelectionResults results;
  std::size_t computed = 0;
  for (auto _ : bm) {
    computed = 0;
    for (std::size_t i = 0; i < rooms; ++i) {
      const RoomInputs r = Room(i);
      // The room's supply index sets both the current and the chosen frequency and voltage.
      state.CurrentFrequency = state.ChosenFrequency = PowerSupplyFrequency(data.Supplies, r.supply);
      state.CurrentVoltage = state.ChosenVoltage = PowerSupplyVoltage(data.Supplies, r.supply);
      SelectionFields f;
      f.roomTemp = PlainText(r.roomTemp);
      f.roomHumidity = PlainText(r.roomRh);
      // Per-person rooms give persons times airflow per person, so room 3 gives 5 × 18 = 90. Even
      // rooms give totalAir, so room 0 gives 100.
      f.point.totalSupplyAir = PlainText(r.perPerson ? r.persons * r.airflowPerPerson : r.totalAir);
      f.point.supplyPressure = PlainText(r.supplyPressure);
      // The supply pressure is given twice: as field text and as the stored number.
      f.point.storedSupplyPressure = r.supplyPressure;
      f.point.extractPressure = "150";
      f.outdoorTemp = PlainText(r.outdoorTemp);
      f.outdoorHumidity = PlainText(r.outdoorRh);
      f.preHeater = {HeaterMode::Power, "0", "0"};
      f.afterHeater = {HeaterMode::Power, "0", "0"};
      ReadSelectionInputs(ctx, f, results);
      const std::vector<ModelListItem> entries = BuildModelList(ctx, f.point);
      // The first entry is chosen only when the list has one. Otherwise ComputeSelection is asked
      // for NoEntry and the room is not counted.
      if (!entries.empty()) ChooseModelListEntry(state, entries.front().choice);
      const auto what = entries.empty() ? SelectionToCompute::NoEntry : SelectionToCompute::ChosenEntry;
      ComputeSelection(ctx, f, results, what);
      computed += entries.empty() ? 0 : 1;
      benchmark::DoNotOptimize(results.aerivo.dryBulb.data());
    }
  }
  // Any room that found no model in the last iteration turns the run into an error.
  if (computed != rooms) bm.SkipWithError("a room found no model");
  bm.counters["rooms_per_second"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BareLoopOverTheRooms)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
