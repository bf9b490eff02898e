// The fixed list of result names, shared by the command-line tool and any
// caller that prints or stores every result text.
#include "selection/selection_state.h"

namespace vs {
namespace {

// The pointer order in `texts` must match the name table index for index; swapping either side
// would attach values to the wrong names.
void AddColumn(std::vector<std::pair<std::string_view, const std::string*>>& out,
               const ComparisonColumn& c, const std::string_view (&names)[11]) {
  // These are pointers into the caller's column, so the pairs stay valid only while that
  // SelectionResults lives.
  const std::string* texts[] = {&c.dryBulb,         &c.absoluteHumidity,   &c.relativeHumidity,
                                &c.enthalpy,        &c.enthalpyKcal,       &c.heatRecoveredKW,
                                &c.heatRecoveredKcalH, &c.outdoorLoadKW,   &c.outdoorLoadKcalH,
                                &c.outdoorLoadRatio, &c.realAirVolume};
  for (int i = 0; i < 11; ++i) out.emplace_back(names[i], texts[i]);
}

// The three name tables differ only in their prefix, and each lists the eleven column fields in
// AddColumn's order.
constexpr std::string_view kAerivo[11] = {
    "aerivo.dryBulb",         "aerivo.absoluteHumidity",   "aerivo.relativeHumidity",
    "aerivo.enthalpy",        "aerivo.enthalpyKcal",       "aerivo.heatRecoveredKW",
    "aerivo.heatRecoveredKcalH", "aerivo.outdoorLoadKW",   "aerivo.outdoorLoadKcalH",
    "aerivo.outdoorLoadRatio", "aerivo.realAirVolume"};
constexpr std::string_view kSensible[11] = {
    "sensible.dryBulb",         "sensible.absoluteHumidity",   "sensible.relativeHumidity",
    "sensible.enthalpy",        "sensible.enthalpyKcal",       "sensible.heatRecoveredKW",
    "sensible.heatRecoveredKcalH", "sensible.outdoorLoadKW",   "sensible.outdoorLoadKcalH",
    "sensible.outdoorLoadRatio", "sensible.realAirVolume"};
constexpr std::string_view kConventional[11] = {
    "conventional.dryBulb",         "conventional.absoluteHumidity",
    "conventional.relativeHumidity", "conventional.enthalpy",
    "conventional.enthalpyKcal",    "conventional.heatRecoveredKW",
    "conventional.heatRecoveredKcalH", "conventional.outdoorLoadKW",
    "conventional.outdoorLoadKcalH", "conventional.outdoorLoadRatio",
    "conventional.realAirVolume"};

}  // namespace

// The result is a fixed, ordered list of name/text pointer pairs: room, outdoor, preheated,
// efficiencies, sound level, three comparison columns, reheated and exhaust. That makes 9 + 3 × 11
// + 7 = 49 entries.
std::vector<std::pair<std::string_view, const std::string*>> ResultFields(const SelectionResults& r) {
  std::vector<std::pair<std::string_view, const std::string*>> out;
  // Reserving 50 slots covers all 49 entries, so the vector never reallocates while it is filled.
  out.reserve(50);
  out.emplace_back("room.absoluteHumidity", &r.roomAbsoluteHumidity);
  out.emplace_back("room.enthalpy", &r.roomEnthalpy);
  out.emplace_back("outdoor.absoluteHumidity", &r.outdoorAbsoluteHumidity);
  out.emplace_back("outdoor.enthalpy", &r.outdoorEnthalpy);
  out.emplace_back("preheated.relativeHumidity", &r.preheatedRelativeHumidity);
  out.emplace_back("preheated.enthalpy", &r.preheatedEnthalpy);
  out.emplace_back("efficiency.heatExchange", &r.heatExchangeEfficiency);
  out.emplace_back("efficiency.enthalpyExchange", &r.enthalpyExchangeEfficiency);
  out.emplace_back("soundLevel", &r.soundLevel);
  // The column order, aerivo then sensible then conventional, fixes where each column's names
  // appear in the output.
  AddColumn(out, r.aerivo, kAerivo);
  AddColumn(out, r.sensible, kSensible);
  AddColumn(out, r.conventional, kConventional);
  out.emplace_back("reheated.relativeHumidity", &r.reheatedRelativeHumidity);
  out.emplace_back("reheated.enthalpy", &r.reheatedEnthalpy);
  out.emplace_back("exhaust.dryBulb", &r.exhaustDryBulb);
  out.emplace_back("exhaust.absoluteHumidity", &r.exhaustAbsoluteHumidity);
  out.emplace_back("exhaust.relativeHumidity", &r.exhaustRelativeHumidity);
  out.emplace_back("exhaust.enthalpy", &r.exhaustEnthalpy);
  out.emplace_back("exhaust.realAirVolume", &r.exhaustRealAirVolume);
  return out;
}

}  // namespace vs
