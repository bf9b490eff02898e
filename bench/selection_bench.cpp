// Full selection recomputation (read inputs, rebuild the model list, compute
// the first entry) on synthetic catalogues of 100 and 5,000 rows, as the
// selection screen runs it after every confirmed field.
#include <benchmark/benchmark.h>

#include <string>

#include "core/catalogue.h"
#include "selection/selection_compute.h"

namespace {

using namespace vs;

ProductCatalogue SyntheticCatalogue(int rows) {
  static const char* const kCodes[] = {"0", "1", "2", "3", "10", "11", "12", "13", "14"};
  ProductCatalogue catalogue;
  catalogue.reserve(rows);
  for (int i = 0; i < rows; ++i) {
    ModelRecord r;
    r.Candidate = true;
    r.ModelName = "QV-" + std::to_string(100 + i / 9 * 10);
    r.Voltage = 230;
    r.Frequency = i % 3 == 0 ? "*" : "50";
    r.FanSpeedCode = kCodes[i % 9];
    r.FanSpeedName = FanSpeedCaption(r.FanSpeedCode);
    const double free = 50 + (i * 37) % 1500;
    r.AirVolumeCurve = {0, 0, -2e-3, -0.2, free};
    r.TempEffHeat = {0, 1e-6, -0.01, 78};
    r.TempEffCool = {0, 1e-6, -0.01, 74};
    r.EnthEffHeat = {0, 1e-6, -0.012, 68};
    r.EnthEffCool = {0, 1e-6, -0.012, 60};
    r.SoundLevel = "30";
    r.AirVolumeThreshold = free / 10;
    r.MaxStaticPressure = 200;
    r.TypeCode = std::to_string(i % 3);
    catalogue.push_back(std::move(r));
  }
  return catalogue;
}

void BM_FullRecomputation(benchmark::State& bench) {
  ProductCatalogue catalogue = SyntheticCatalogue(static_cast<int>(bench.range(0)));
  const ModelList modelList{{1, "ALL"}};
  const PowerSupplyList supplies{{"230", "50", "230V 50Hz"}};
  const UnitSettings units;
  SelectionState state;
  state.CurrentVoltage = "230";
  state.CurrentFrequency = "50";
  const SelectionContext ctx{catalogue, modelList, supplies, units, '.', state, nullptr};
  SelectionFields fields;
  fields.roomTemp = "20";
  fields.roomHumidity = "50";
  fields.point = {"600", "80", 0, "80"};
  fields.outdoorTemp = "-5";
  fields.outdoorHumidity = "80";
  fields.preHeater = {HeaterMode::Power, "300", ""};
  fields.afterHeater = {HeaterMode::Temperature, "", "22"};
  SelectionResults results;
  std::size_t entries = 0;
  for (auto _ : bench) {
    ReadSelectionInputs(ctx, fields, results);
    const auto list = BuildModelList(ctx, fields.point);
    const bool chosen = !list.empty() && ChooseModelListEntry(state, list.front());
    ComputeSelection(ctx, fields, results, chosen);
    entries = list.size();
    benchmark::DoNotOptimize(results.aerivo.dryBulb.data());
  }
  bench.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_FullRecomputation)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
