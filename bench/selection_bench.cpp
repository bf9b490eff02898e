// Benchmarks of the selection screen as the window and ventsizer-cli drive
// it: one confirmation that rebuilds the model list (the total supply air
// typed and confirmed: read the inputs, build the list, choose the first
// entry, compute, the heater checks) on the shipped catalogue and on a
// generated catalogue of 5,000 rows.
#include <benchmark/benchmark.h>

#include <string>

#include "shipped_product.h"
#include "ui/selection/selection_driver.h"

namespace {

using namespace vs;

// A catalogue of `rows` rows: the shipped rows over and over, each pass under
// new model names and with its air-volume curve scaled, so the list holds
// many models of many sizes.
ProductData Generated(std::size_t rows) {
  const ProductData& base = bench::ShippedProduct();
  ProductData d;
  d.Supplies = base.Supplies;
  for (std::size_t pass = 0; d.Catalogue.size() < rows; ++pass) {
    const double scale = 0.5 + static_cast<double>(pass % 16) * 0.1;
    for (const ModelRecord& r : base.Catalogue) {
      if (d.Catalogue.size() == rows) break;
      ModelRecord g = r;
      g.ModelName = r.ModelName + "-G" + std::to_string(pass);
      for (double& c : g.AirVolumeCurve) c *= scale;
      d.Catalogue.push_back(std::move(g));
    }
  }
  d.Models = BuildModelNameList(d.Catalogue);
  return d;
}

// The total supply air confirmed again, as a user who types it and leaves
// the field: the confirmation rebuilds the list and recomputes.
void Recompute(benchmark::State& bm, const ProductData& data) {
  StandaloneSelectionScreen host(data, UnitSettings{}, {}, {1, 1, 1, 1});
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
  bm.counters["rows"] = static_cast<double>(data.Catalogue.size());
  bm.counters["entries"] = static_cast<double>(screen.Entries().size());
}

void BM_RecomputeShippedCatalogue(benchmark::State& bm) { Recompute(bm, bench::ShippedProduct()); }
BENCHMARK(BM_RecomputeShippedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_RecomputeGeneratedCatalogue5000(benchmark::State& bm) {
  static const ProductData data = Generated(5000);
  Recompute(bm, data);
}
BENCHMARK(BM_RecomputeGeneratedCatalogue5000)->Unit(benchmark::kMicrosecond);

}  // namespace
