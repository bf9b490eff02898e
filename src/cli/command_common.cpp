// Pieces every ventsizer-cli command shares (see command_common.h).
#include "cli/command_common.h"

#include <nlohmann/json.hpp>

#include "cli/program_folder.h"
#include "cli/stream_prompt.h"
#include "core/numbers.h"
#include "core/units.h"

namespace vs::cli {

// Returns an empty vector for empty or all-blank input; duplicates are kept.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The <= lets the loop visit the text after the last comma. For "a, ,b," the pieces are "a", "",
  // "b" and ""; the empty ones are dropped, leaving a and b. For "" one empty piece is dropped and
  // start becomes 1, which ends the loop.
  while (start <= text.size()) {
    auto comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string_view item = Trim(std::string_view(text).substr(start, comma - start));
    if (!item.empty()) out.emplace_back(item);
    // The text has no comma at the end, so comma + 1 runs past size() and ends the loop.
    start = comma + 1;
  }
  return out;
}

CliData LoadData(const ParsedArgs& args, std::ostream& err, bool withPrices) {
  // A --data value is passed through WithSlash before LoadCliData joins file names onto it.
  // Without --data the program's own folder is used.
  std::string folder = args.Value("data") ? WithSlash(*args.Value("data")) : ProgramFolder();
  // The prompt writes to `err`, so loader messages never mix with the report or JSON on the output
  // stream.
  StreamPrompt prompt(err);
  return LoadCliData(folder, prompt, withPrices);
}

// The indexes are written as stored; each text is derived from the same settings, so indexes and
// texts always agree.
Json UnitsJson(const UnitSettings& u) {
  Json j = Json::object();
  j["temperature"] = u.Temperature;
  j["pressure"] = u.Pressure;
  j["airflow"] = u.Airflow;
  j["enthalpy"] = u.Enthalpy;
  j["temperatureText"] = TemperatureUnitText(u);
  j["pressureText"] = PressureUnitText(u);
  j["airflowText"] = AirflowUnitText(u);
  j["enthalpyText"] = EnthalpyUnitText(u);
  j["humidityText"] = HumidityUnitText(u);
  return j;
}

std::string SupplyLabel(const PowerSupplyList& supplies, int position) {
  // A negative or too-large position gives an empty label instead of throwing, so callers can
  // print it as it is.
  if (position < 0 || position >= static_cast<int>(supplies.size())) return {};
  return supplies[static_cast<std::size_t>(position)].Label;
}

}  // namespace vs::cli
