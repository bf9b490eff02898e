// Pieces every ventsizer-cli command shares (see command_common.h).
#include "cli/command_common.h"

#include "cli/json_writer.h"
#include "cli/program_folder.h"
#include "cli/stream_prompt.h"
#include "core/numbers.h"
#include "core/units.h"

namespace vs::cli {

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    auto comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string_view item = Trim(std::string_view(text).substr(start, comma - start));
    if (!item.empty()) out.emplace_back(item);
    start = comma + 1;
  }
  return out;
}

CliData LoadData(const ParsedArgs& args, std::ostream& err, bool withPrices) {
  std::string folder = args.Value("data") ? WithSlash(*args.Value("data")) : ProgramFolder();
  StreamPrompt prompt(err);
  return LoadCliData(folder, prompt, withPrices);
}

void WriteUnits(JsonWriter& j, const UnitSettings& u) {
  j.BeginObject("units");
  j.Integer("temperature", u.Temperature);
  j.Integer("pressure", u.Pressure);
  j.Integer("airflow", u.Airflow);
  j.Integer("enthalpy", u.Enthalpy);
  j.String("temperatureText", TemperatureUnitText(u));
  j.String("pressureText", PressureUnitText(u));
  j.String("airflowText", AirflowUnitText(u));
  j.String("enthalpyText", EnthalpyUnitText(u));
  j.String("humidityText", HumidityUnitText(u));
  j.EndObject();
}

std::string SupplyLabel(const PowerSupplyList& supplies, int position) {
  if (position < 0 || position >= static_cast<int>(supplies.size())) return {};
  return supplies[static_cast<std::size_t>(position)].Label;
}

}  // namespace vs::cli
