// Fuzz target: ventsizer-cli's option values. A value is refused with a
// usage error naming the option, or read as a finite number inside the
// option's range (whole where the option takes digits only); "--units" gives
// four indexes inside their units' ranges or a usage error.
#include <cmath>

#include "cli/cli_error.h"
#include "cli/option_values.h"
#include "core/numbers.h"
#include "fuzz_support.h"

using vs::fuzz::Require;
using vs::fuzz::Shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vs::fuzz::AsBytes(data, size);
  const vs::cli::ValueRange ranges[] = {
      {-40, 50, "°C", false}, {1, 32767, "persons", true}, {0, 1.6, "InH2O", false}, {0, 99999999, "", true}};
  for (const vs::cli::ValueRange& range : ranges) {
    try {
      const double v = vs::cli::CheckedNumber("--value", text, range);
      Require(std::isfinite(v) && v >= range.low && v <= range.high, "an accepted value is in range", Shown(text));
      Require(!range.whole || v == std::trunc(v), "an accepted value is whole where it must be", Shown(text));
      Require(v == vs::ParseInvariant(vs::Trim(text)), "an accepted value is the number written", Shown(text));
    } catch (const vs::cli::CliError& e) {
      Require(e.status() == vs::cli::kExitUsage && std::string_view(e.what()).starts_with("--value: "),
              "a refused value names its option", e.what());
    }
  }
  try {
    const vs::UnitSettings u = vs::cli::ParseUnits(text);
    Require(u.Temperature >= 0 && u.Temperature <= vs::kMaxTemperatureUnit && u.Pressure >= 0 &&
                u.Pressure <= vs::kMaxPressureUnit && u.Airflow >= 0 && u.Airflow <= vs::kMaxAirflowUnit &&
                u.Enthalpy >= 0 && u.Enthalpy <= vs::kMaxEnthalpyUnit,
            "the unit indexes are in range", Shown(text));
  } catch (const vs::cli::CliError& e) {
    Require(e.status() == vs::cli::kExitUsage && std::string_view(e.what()).starts_with("--units"),
            "a refused --units names its option", e.what());
  }
  return 0;
}
