// Benchmarks of the selection screen as the window and ventsizer-cli drive
// it: one confirmation that rebuilds the model list (the total supply air
// typed and confirmed: read the inputs, build the list, choose the first
// entry, compute, the heater checks) on the shipped catalogue and on a
// generated catalogue of 5,000 rows; beside each, the reference it is judged
// against: a bare scan of the same rows.
#include <benchmark/benchmark.h>

#include <array>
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

// The least a recomputation could cost: every row's air volume at the
// pressure (the quartic) and its four efficiency curves at that air volume,
// read from the rows as they are held, in a plain loop with nothing listed.
void BareScan(benchmark::State& bm, const ProductData& data) {
  const double p = 100;
  const auto cubic = [](const std::array<double, 4>& e, double q) {
    return e[0] * q * q * q + e[1] * q * q + e[2] * q + e[3];
  };
  for (auto _ : bm) {
    // One sum per curve, so the additions do not wait on each other.
    std::array<double, 4> sums{};
    for (const ModelRecord& r : data.Catalogue) {
      const auto& c = r.AirVolumeCurve;
      const double q = c[0] * p * p * p * p + c[1] * p * p * p + c[2] * p * p + c[3] * p + c[4];
      sums[0] += cubic(r.TempEffHeat, q);
      sums[1] += cubic(r.TempEffCool, q);
      sums[2] += cubic(r.EnthEffHeat, q);
      sums[3] += cubic(r.EnthEffCool, q);
    }
    benchmark::DoNotOptimize(sums);
  }
  bm.counters["rows"] = static_cast<double>(data.Catalogue.size());
}

const ProductData& Generated5000() {
  static const ProductData data = Generated(5000);
  return data;
}

void BM_RecomputeShippedCatalogue(benchmark::State& bm) { Recompute(bm, bench::ShippedProduct()); }
BENCHMARK(BM_RecomputeShippedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_BareScanShippedCatalogue(benchmark::State& bm) { BareScan(bm, bench::ShippedProduct()); }
BENCHMARK(BM_BareScanShippedCatalogue)->Unit(benchmark::kMicrosecond);

void BM_RecomputeGeneratedCatalogue5000(benchmark::State& bm) { Recompute(bm, Generated5000()); }
BENCHMARK(BM_RecomputeGeneratedCatalogue5000)->Unit(benchmark::kMicrosecond);

void BM_BareScanGeneratedCatalogue5000(benchmark::State& bm) { BareScan(bm, Generated5000()); }
BENCHMARK(BM_BareScanGeneratedCatalogue5000)->Unit(benchmark::kMicrosecond);

}  // namespace
