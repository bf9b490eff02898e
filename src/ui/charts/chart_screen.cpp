/*
 * Models the chart window's state: a caption table, a six-value read-out of the air under the
 * pointer, and the read-out's unit captions, which are answered from `unitTexts_` rather than the
 * table. The constructor seeds those unit texts in the load's spelling and records the units they
 * were written in. After each unit switch, `FollowUnits` rewrites only the kinds that changed.
 * `Point` and `Leave` fill and empty the read-out. The accessible texts are built from the same
 * captions, so they show whatever units are in force.
 */
#include "ui/charts/chart_screen.h"

#include <array>
#include <optional>

#include "ui/charts/psychro_chart_names.h"
#include "ui/screen/accessible_text.h"
#include "ui/selection/selection_captions.h"

namespace vs {
namespace {

// The Label3 texts here are only the table's entries; the constructor's lookup answers those six
// names from `unitTexts_`.
constexpr Caption kForm3[] = {
    {"Form3", "Psychometric chart", false},
    {"Frame1", "Psychromelric Points"},
    {"Label4(0)", "Dry bulb temperature"},
    {"Label4(1)", "Wet bulb temperature"},
    {"Label4(2)", "Dew point"},
    {"Label4(3)", "Relative humidity"},
    {"Label4(4)", "Absolute humidity"},
    {"Label4(5)", "Enthalpy"},
    // The read-out's units: unit texts, which follow the units in force
    // and no language changes.
    {"Label3(0)", "°C", false},
    {"Label3(1)", "°C", false},
    {"Label3(2)", "°C", false},
    {"Label3(3)", "%", false},
    {"Label3(4)", "g/kg'", false},
    {"Label3(5)", "kJ/kg", false},
    // The captions of the two load markers: hidden, drawn by the chart.
    {"Label2(4)", "Outdoor air load"},
    {"Label2(5)", "Aerivo heat recovery"},
    {"mnuOption", "Option", false},
    {"mnuUnits", "Units", false},
    {"mnuPrice", "Price", false},
    {"mnuModels", "Models", false},
};

// Label3(i) is the i-th read-out unit.
std::optional<std::size_t> ReadoutUnitIndex(std::string_view name) {
  // Any other name, such as "Label3(6)", gives nullopt, so the caption table answers it.
  static constexpr std::array<std::string_view, 6> kUnits = {"Label3(0)", "Label3(1)", "Label3(2)",
                                                             "Label3(3)", "Label3(4)", "Label3(5)"};
  for (std::size_t i = 0; i < kUnits.size(); ++i)
    if (kUnits[i] == name) return i;
  return std::nullopt;
}

}  // namespace

std::span<const Caption> ChartScreen::CaptionTable() { return kForm3; }

ChartScreen::ChartScreen(ChartSession session)
    : s_(std::move(session)),
      captions_(kForm3, s_.phrases,
                [this](std::string_view name) -> std::optional<std::string> {
                  // This reads `unitTexts_` at the time of the call, so a rewrite by `FollowUnits`
                  // shows up without rebuilding `captions_`.
                  if (const auto i = ReadoutUnitIndex(name)) return unitTexts_[*i];
                  return std::nullopt;
                }),
      written_(s_.units),
      unitTexts_(ChartReadoutUnitTexts(s_.units)) {}

void ChartScreen::FollowUnits() {
  const UnitSettings& now = s_.units;
  const auto texts = SelectionChartUnitTexts(now);
  // Example: switching only the enthalpy from kJ/kg to Btu/lb rewrites indices 4 and 5, while 0–2
  // keep the load's spelling; index 3 ("%") is never rewritten.
  if (now.Temperature != written_.Temperature)
    for (std::size_t i : {0, 1, 2}) unitTexts_[i] = texts[i];
  if (now.Enthalpy != written_.Enthalpy)
    for (std::size_t i : {4, 5}) unitTexts_[i] = texts[i];
  // A later call then compares against this switch, not against the units at load.
  written_ = now;
}

ChartTexts ChartScreen::Texts(double coveredWidth, double coveredHeight) const {
  ChartTexts texts;
  texts.translate = s_.phrases;
  texts.outdoorAirLoad = Caption("Label2(4)");
  texts.heatRecovery = Caption("Label2(5)");
  texts.decimalSeparator = s_.decimalSeparator;
  texts.coveredWidth = coveredWidth;
  texts.coveredHeight = coveredHeight;
  return texts;
}

void ChartScreen::Point(double x, double y) { readout_ = ShowChartReadout(x, y, s_.units, s_.decimalSeparator); }

std::string ChartScreen::ReadoutAccessibleName(int i) const {
  // Read as "Dry bulb temperature under the pointer (°C)".
  const std::string index = std::to_string(i);
  // For `i` from 0 to 5, this joins the Label4 caption and the matching Label3 unit caption.
  return Caption("Label4(" + index + ")") + " " + s_.phrases("under the pointer") + " (" +
         Caption("Label3(" + index + ")") + ")";
}

std::string ChartScreen::ReadoutAccessibleValue(int i) const {
  return SpokenValue(readout_[static_cast<std::size_t>(i)], Caption("Label3(" + std::to_string(i) + ")"));
}

std::string ChartScreen::PictureAccessibleName() const { return PsychroChartAccessibleName(s_.phrases); }
std::string ChartScreen::PictureAccessibleDescription() const {
  return PsychroChartAccessibleDescription(s_.phrases);
}

}  // namespace vs
