// The schedule command's throughput in rooms per second: one room file of
// varied rooms scheduled on one selection screen, as ventsizer-cli does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/csv.h"
#include "cli/schedule_command.h"
#include "core/numbers.h"
#include "shipped_product.h"
#include "ui/selection/selection_driver.h"

namespace {

using namespace vs;
using namespace vs::cli;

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
  const ProductData& data = bench::ShippedProduct();
  StandaloneSelectionScreen screen(data, UnitSettings{}, {}, {1, 1, 1, 1});
  const std::size_t rooms = static_cast<std::size_t>(bm.range(0));
  const std::string csv = RoomFile(rooms);
  std::size_t scheduled = 0;
  for (auto _ : bm) {
    ScheduleResult r = Schedule(screen, data.Supplies, csv);
    scheduled = r.scheduled;
    benchmark::DoNotOptimize(r.csv.data());
  }
  if (scheduled != rooms) bm.SkipWithError("not every room was scheduled");
  bm.counters["rooms_per_second"] =
      benchmark::Counter(static_cast<double>(rooms), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ScheduleRooms)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
