// Checks the Model.pra laid beside the programs: it loads, holds the Aerivo
// range in order, and every row's curves are physically plausible.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogue.h"
#include "core/numbers.h"
#include "support/scripted_prompt.h"

namespace vs {
namespace {

// Both use Horner's rule, highest power first, so the last coefficient is the value at zero;
// AirVolumeCurve[4] is thus the airflow at 0 Pa.
double Cubic(const std::array<double, 4>& a, double q) { return ((a[0] * q + a[1]) * q + a[2]) * q + a[3]; }
double Quartic(const std::array<double, 5>& c, double p) {
  return (((c[0] * p + c[1]) * p + c[2]) * p + c[3]) * p + c[4];
}

// Names a row by model, supply and speed code for SCOPED_TRACE output.
std::string RowName(const ModelRecord& r) {
  return r.ModelName + " " + std::to_string(r.Voltage) + "V " + r.Frequency + "Hz speed \"" + r.FanSpeedCode + "\"";
}

class ShippedCatalogue : public ::testing::Test {
 protected:
  // Loading must succeed without showing any prompt. If it fails, the first prompt's text explains
  // why. The file is looked for under the directory given by VS_DIST_DIR.
  void SetUp() override {
    test::ScriptedPrompt prompt;
    ASSERT_TRUE(LoadCatalogue(VS_DIST_DIR "/Model.pra", rows, supplies, prompt))
        << (prompt.shown.empty() ? "" : prompt.shown[0].text);
    EXPECT_TRUE(prompt.shown.empty());
    ASSERT_FALSE(rows.empty());
    // The largest airflow at 0 Pa of each model; a unit without curves works up to the range's largest.
    for (const auto& r : rows) {
      // map::operator[] starts an unseen model at 0.0, so max over the rows leaves each model's
      // largest airflow at 0 Pa.
      largest[r.ModelName] = std::max(largest[r.ModelName], r.AirVolumeCurve[4]);
      rangeTop = std::max(rangeTop, r.AirVolumeCurve[4]);
    }
  }
  ProductCatalogue rows;
  PowerSupplyList supplies;
  std::map<std::string, double> largest;
  double rangeTop = 0;
};

// The list opens with "ALL" and ends with AV-FLEX. The loop skips both and requires each model in
// between to have a larger top airflow than the one before it, within 150 to 2250.
TEST_F(ShippedCatalogue, HoldsTheAerivoRangeModelByModel) {
  std::vector<std::string> names;
  for (const auto& e : BuildModelNameList(rows)) names.push_back(e.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"ALL", "AV-150", "AV-250", "AV-350", "AV-500", "AV-650", "AV-800",
                                             "AV-1000", "AV-1300", "AV-1600", "AV-2000", "AV-FLEX"}));
  double previous = 0;
  for (std::size_t i = 1; i + 1 < names.size(); ++i) {
    double nominal = largest[names[i]];
    EXPECT_GT(nominal, previous) << names[i] << " is not larger than the model before it";
    EXPECT_GE(nominal, 150) << names[i];
    EXPECT_LE(nominal, 2250) << names[i];
    previous = nominal;
  }
}

TEST_F(ShippedCatalogue, TypeCodesAndLimits) {
  std::set<std::string> types;
  for (const auto& r : rows) {
    SCOPED_TRACE(RowName(r));
    types.insert(r.TypeCode);
    std::string expected = r.ModelName == "AV-1300" || r.ModelName == "AV-1600" ? "1"
                           : r.ModelName == "AV-2000"                           ? "2"
                                                                                : "0";
    EXPECT_EQ(r.TypeCode, expected);
    if (r.TypeCode == "1") {
      EXPECT_GE(r.MaxStaticPressure, 200);
      EXPECT_LE(r.MaxStaticPressure, 350);
    }
    if (r.TypeCode == "2") {
      EXPECT_GT(r.AirVolumeCurve[4], 0);
    }
    // A modest lowest airflow: a third or so of the model's nominal airflow.
    EXPECT_GT(r.AirVolumeThreshold, 0);
    // Rows without a fan-speed code have no curve, so only the positive threshold is checked for
    // them.
    if (!r.FanSpeedCode.empty()) {
      EXPECT_GE(r.AirVolumeThreshold, 0.25 * largest[r.ModelName]);
      EXPECT_LE(r.AirVolumeThreshold, 0.5 * largest[r.ModelName]);
    }
    // The sound level is stored as text and must read in the invariant, dot-separated form.
    auto sound = ParseInvariant(r.SoundLevel);
    ASSERT_TRUE(sound) << r.SoundLevel;
    EXPECT_GE(*sound, 20);
    EXPECT_LE(*sound, 45);
  }
  EXPECT_EQ(types, (std::set<std::string>{"0", "1", "2"}));
}

TEST_F(ShippedCatalogue, PowerSuppliesAndFanSpeeds) {
  std::vector<std::string> labels;
  for (const auto& s : supplies) labels.push_back(s.Label);
  for (const char* l : {"220V 50Hz", "220V 60Hz", "230V 50Hz"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), l), labels.end()) << l;

  std::map<std::string, std::set<std::pair<int, std::string>>> suppliesOf;       // model -> {V, Hz}
  std::map<std::tuple<std::string, int, std::string>, int> speedsAt;             // model, V, Hz -> count
  std::set<std::tuple<std::string, int, std::string, std::string>> seen;         // no duplicate rows
  std::set<std::string> codes;
  int anyFrequency = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(RowName(r));
    // insert's second member is false when the same model, voltage, frequency and speed were seen
    // before.
    EXPECT_TRUE(seen.insert({r.ModelName, r.Voltage, r.Frequency, r.FanSpeedCode}).second) << "duplicate row";
    if (r.Frequency == "*") ++anyFrequency;
    if (r.ModelName == "AV-FLEX") {
      EXPECT_EQ(r.FanSpeedCode, "");
      continue;
    }
    ASSERT_FALSE(r.FanSpeedCode.empty());
    EXPECT_FALSE(r.FanSpeedName.empty()) << "unknown fan-speed code";
    codes.insert(r.FanSpeedCode);
    suppliesOf[r.ModelName].insert({r.Voltage, r.Frequency});
    ++speedsAt[{r.ModelName, r.Voltage, r.Frequency}];
  }
  EXPECT_GE(anyFrequency, 3) << "AV-FLEX and one small model run on any frequency";
  for (const auto& [model, s] : suppliesOf) EXPECT_GE(s.size(), 3u) << model;
  for (const auto& [key, n] : speedsAt) EXPECT_GE(n, 3) << std::get<0>(key);
  for (const char* c : {"0", "1", "2", "3", "10", "11", "12", "13", "14"}) EXPECT_TRUE(codes.count(c)) << c;
  // A row for any frequency would shadow a row for one frequency of the same model and speed.
  for (const auto& r : rows) {
    if (r.Frequency != "*") continue;
    for (const auto& o : rows) {
      EXPECT_FALSE(&o != &r && o.ModelName == r.ModelName && o.Voltage == r.Voltage &&
                   o.FanSpeedCode == r.FanSpeedCode)
          << RowName(o) << " is shadowed by " << RowName(r);
    }
  }
}

// Each curve must be positive at 200 Pa and not positive at 400 Pa, and it must fall strictly with
// each pascal between them.
TEST_F(ShippedCatalogue, AirVolumeFallsToZeroBetween200And400Pa) {
  for (const auto& r : rows) {
    if (r.FanSpeedCode.empty()) continue;  // no curve: the airflow asked for is taken
    SCOPED_TRACE(RowName(r));
    EXPECT_GT(r.AirVolumeCurve[4], r.AirVolumeThreshold);
    EXPECT_GT(Quartic(r.AirVolumeCurve, 200), 0);
    EXPECT_LE(Quartic(r.AirVolumeCurve, 400), 0);
    double previous = Quartic(r.AirVolumeCurve, 0);
    for (int p = 1; p <= 400; ++p) {
      double q = Quartic(r.AirVolumeCurve, p);
      ASSERT_LT(q, previous) << "at " << p << " Pa";
      previous = q;
    }
  }
}

TEST_F(ShippedCatalogue, EfficienciesArePlausibleOverTheWorkingRange) {
  for (const auto& r : rows) {
    SCOPED_TRACE(RowName(r));
    const double low = r.AirVolumeThreshold;
    // Rows without curves are checked up to the largest airflow of the whole range.
    const double high = r.FanSpeedCode.empty() ? rangeTop : r.AirVolumeCurve[4];
    ASSERT_LT(low, high);
    constexpr int kSteps = 50;
    std::array<double, 4> previous{};
    for (int i = 0; i <= kSteps; ++i) {
      const double q = low + (high - low) * i / kSteps;
      const std::array<double, 4> e = {Cubic(r.TempEffHeat, q), Cubic(r.TempEffCool, q), Cubic(r.EnthEffHeat, q),
                                       Cubic(r.EnthEffCool, q)};
      // Index k is the temperature efficiency (0 heating, 1 cooling), and k + 2 is the matching
      // enthalpy efficiency.
      for (int k = 0; k < 2; ++k) {
        EXPECT_GE(e[k], 65) << "temperature efficiency at " << q;
        EXPECT_LE(e[k], 82) << "temperature efficiency at " << q;
        EXPECT_GE(e[k + 2], 50) << "enthalpy efficiency at " << q;
        EXPECT_LE(e[k + 2], 75) << "enthalpy efficiency at " << q;
      }
      EXPECT_LE(e[1], e[0]) << "cooling temperature efficiency above heating at " << q;
      // The enthalpy pair must differ strictly, while the temperature pair may be equal.
      EXPECT_LT(e[3], e[2]) << "cooling enthalpy efficiency not below heating at " << q;
      // The i > 0 guard skips the first step, where previous is still all zeros.
      for (int k = 0; i > 0 && k < 4; ++k) {
        EXPECT_LT(e[k], previous[k]) << "efficiency " << k << " rises at " << q;
      }
      previous = e;
    }
  }
}

}  // namespace
}  // namespace vs
