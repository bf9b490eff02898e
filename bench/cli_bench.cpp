// Benchmarks of the selection screen as the window and ventsizer-cli drive
// it: one confirmation that rebuilds the model list (the total supply air
// typed and confirmed: read the inputs, build the list, choose the first
// entry, compute, the heater checks) on the shipped catalogue and on a
// generated catalogue of 5,000 rows, and the schedule command's throughput
// in rooms per second.
#include <benchmark/benchmark.h>

#include <string>

#include "cli/cli_data.h"
#include "cli/csv.h"
#include "cli/schedule_command.h"
#include "cli/selection_driver.h"
#include "core/numbers.h"
#include "core/prompt.h"

namespace {

using namespace vs;
using namespace vs::cli;

const CliData& Shipped() {
  static const CliData data = [] {
    SilentPrompt prompt;
    return LoadCliData(std::string(VS_DIST_DIR) + "/", prompt, false);
  }();
  return data;
}

// A catalogue of `rows` rows: the shipped rows over and over, each pass under
// new model names and with its air-volume curve scaled, so the list holds
// many models of many sizes.
CliData Generated(std::size_t rows) {
  const CliData& base = Shipped();
  CliData d;
  d.product.Supplies = base.product.Supplies;
  for (std::size_t pass = 0; d.product.Catalogue.size() < rows; ++pass) {
    const double scale = 0.5 + static_cast<double>(pass % 16) * 0.1;
    for (const ModelRecord& r : base.product.Catalogue) {
      if (d.product.Catalogue.size() == rows) break;
      ModelRecord g = r;
      g.ModelName = r.ModelName + "-G" + std::to_string(pass);
      for (double& c : g.AirVolumeCurve) c *= scale;
      d.product.Catalogue.push_back(std::move(g));
    }
  }
  d.product.Models = BuildModelNameList(d.product.Catalogue);
  return d;
}

// The total supply air confirmed again, as a user who types it and leaves
// the field: the confirmation rebuilds the list and recomputes.
void Recompute(benchmark::State& bm, const CliData& data) {
  CliSelectionScreen host(data, UnitSettings{}, {}, {1, 1, 1, 1});
  SelectionScreen& screen = host.Screen();
  screen.ChooseRoomConditions(1);
  for (auto _ : bm) {
    screen.Type(SelField::TotalAir, "400");
    screen.MarkFieldChanged();
    SelectionOutcome out = screen.Confirm(SelField::TotalAir);
    benchmark::DoNotOptimize(out.confirmed);
    benchmark::DoNotOptimize(screen.Results().aerivo.dryBulb.data());
  }
  if (screen.Entries().empty()) bm.SkipWithError("the list is empty");
  bm.counters["rows"] = static_cast<double>(data.product.Catalogue.size());
  bm.counters["entries"] = static_cast<double>(screen.Entries().size());
}

void BM_RecomputeShippedCatalogue(benchmark::State& bm) { Recompute(bm, Shipped()); }
BENCHMARK(BM_RecomputeShippedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_RecomputeGeneratedCatalogue5000(benchmark::State& bm) {
  static const CliData data = Generated(5000);
  Recompute(bm, data);
}
BENCHMARK(BM_RecomputeGeneratedCatalogue5000)->Unit(benchmark::kMicrosecond);

// A room file of `rooms` rows with varied air volumes, pressures and climates.
std::string RoomFile(std::size_t rooms) {
  std::string csv = "room,persons,airflow_per_person,total_air,supply_pressure,room_temp,room_rh,outdoor_temp,"
                    "outdoor_rh,power_supply\n";
  const char* supplies[] = {"220V 50Hz", "220V 60Hz", "230V 50Hz"};
  for (std::size_t i = 0; i < rooms; ++i) {
    std::vector<std::string> f = {"Room " + std::to_string(i)};
    if (i % 2) {
      f.insert(f.end(), {std::to_string(2 + i % 60), std::to_string(15 + i % 20), ""});
    } else {
      f.insert(f.end(), {"", "", std::to_string(100 + (i * 37) % 3000)});
    }
    f.push_back(std::to_string((i * 13) % 250));
    f.push_back(PlainText(20 + static_cast<double>(i % 8) * 0.5));
    f.push_back(std::to_string(40 + i % 20));
    f.push_back(std::to_string(static_cast<int>(i % 45) - 10));
    f.push_back(std::to_string(50 + i % 40));
    f.push_back(supplies[i % 3]);
    csv += CsvLine(f);
  }
  return csv;
}

void BM_ScheduleRooms(benchmark::State& bm) {
  const CliData& data = Shipped();
  CliSelectionScreen screen(data, UnitSettings{}, {}, {1, 1, 1, 1});
  const std::size_t rooms = static_cast<std::size_t>(bm.range(0));
  const std::string csv = RoomFile(rooms);
  std::size_t scheduled = 0;
  for (auto _ : bm) {
    ScheduleResult r = Schedule(screen, data.product.Supplies, csv);
    scheduled = r.scheduled;
    benchmark::DoNotOptimize(r.csv.data());
  }
  if (scheduled != rooms) bm.SkipWithError("not every room was scheduled");
  bm.counters["rooms_per_second"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScheduleRooms)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
