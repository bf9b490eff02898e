/*
 * Fills the selection template from a SelectionScreen. SelectionSheet reads the session's state,
 * units and decimal separator and writes sections 1 and 2 cell by cell. It then writes the five
 * point blocks of section 3, and section 4 with the two pictures. The point blocks come from
 * kBlocks, paired by index with the air states listed in FillSelectionSheet. BuildSelectionReport
 * uses a fresh SelectionSheet for each report.
 */
#include "reports/content/selection_report.h"

#include <array>
#include <string>

#include "core/numbers.h"
#include "core/units.h"
#include "reports/content/report_sheet.h"
#include "reports/content/report_text.h"
#include "selection/selection_texts.h"
#include "ui/selection/selection_screen.h"

namespace vs {

namespace {

// Each entry is the key passed to Phrase, so its spelling must match the key the lookup holds.
// Titles are taken from here by position: 0 to 3 directly, 4 to 8 through kBlocks.
constexpr std::array<std::string_view, 9> kPhrases = {
    "Selected Aerivo model && Fan Speed",
    "Selection Conditions",
    "Psychromelric Points",
    "Psychometric chart",
    "Outdoor air (OA)",
    "Outdoor air after Pre heater (OA')",
    "Room air (RA)",
    "Supply air (SA)",
    "Supply air after After heater (SA')",
};

// How a block writes its relative humidity and its enthalpy.
enum class Humidity { AsHeld, Whole };
// Humidity::AsHeld writes rh as a number, Whole as the text WholeText makes of it.
// Enthalpy::Display converts h with EnthalpyShown; SupplyColumn is decided in WriteValues.
enum class Enthalpy { Display, SupplyColumn };

// One point block: where it stands, its title and its captions (rows 2 to 5,
// name then unit).
struct PointBlock {
  // The title goes in labelColumn one row above firstValueRow. The captions go in labelColumn and
  // the values in valueColumn, on rows firstValueRow to firstValueRow + 3.
  char labelColumn;
  char valueColumn;
  int firstValueRow;
  std::string_view title;
  // One caption pair per value row, in the order WriteValues writes them: temperature, rh, x and
  // h.
  std::array<std::array<std::string_view, 2>, 4> captions;
  Humidity humidity;
  Enthalpy enthalpy;
};

// Blocks 1 to 4 stack in B/C, five rows each, with titles on rows 18, 23, 28 and 33. Block 5
// stands beside the first in E/F, with its title on E18. The order must match the states array in
// FillSelectionSheet.
constexpr std::array<PointBlock, 5> kBlocks = {{
    {'B', 'C', 19, kPhrases[4],
     {{{"Label13(5)", "Label13(0)"}, {"Label13(6)", "Label13(2)"}, {"Label13(7)", "Label13(1)"},
       {"Label13(8)", "Label13(3)"}}},
     Humidity::AsHeld, Enthalpy::Display},
    {'B', 'C', 24, kPhrases[5],
     {{{"Label13(5)", "Label13(0)"}, {"Label13(6)", "Label13(2)"}, {"Label13(7)", "Label13(1)"},
       {"Label13(8)", "Label13(3)"}}},
     Humidity::Whole, Enthalpy::Display},
    {'B', 'C', 29, kPhrases[6],
     {{{"Label10(5)", "Label10(0)"}, {"Label10(7)", "Label10(2)"}, {"Label10(6)", "Label10(1)"},
       {"Label10(8)", "Label10(3)"}}},
     Humidity::AsHeld, Enthalpy::Display},
    {'B', 'C', 34, kPhrases[7],
     {{{"Label6(11)", "Label6(0)"}, {"Label6(13)", "Label6(2)"}, {"Label6(12)", "Label6(1)"},
       {"Label6(14)", "Label6(3)"}}},
     Humidity::Whole, Enthalpy::SupplyColumn},
    {'E', 'F', 19, kPhrases[8],
     {{{"Label13(15)", "Label13(16)"}, {"Label6(20)", "Label6(21)"}, {"Label6(12)", "Label6(1)"},
       {"Label13(24)", "Label10(11)"}}},
     Humidity::Whole, Enthalpy::Display},
}};

std::string Name(char column, int row) { return std::string(1, column) + std::to_string(row); }

class SelectionSheet {
 public:
  // Members initialise in declaration order: screen_, text_, sheet_. text_ keeps a reference to
  // the screen's captions, so the screen must outlive the sheet.
  explicit SelectionSheet(const SelectionScreen& screen)
      : screen_(screen),
        text_(screen.Captions()),
        sheet_(std::string(kSelectionTemplate), true, screen.Session().decimalSeparator) {}

  ReportContent FillSelectionSheet() {
    const SelectionState& s = screen_.Session().state;
    // The section headings are numbered 1 to 4 here and in Pictures; the point blocks carry their
    // own numbers 1 to 5.
    sheet_.Text("B7", Numbered(1, ModelAndFanSpeedTitle(text_.Phrase(kPhrases[0]))));
    sheet_.Text("E8", text_.Joined("Label11(3)", "Label11(0)"));
    sheet_.Text("E9", text_.Joined("Label11(4)", "Label11(1)"));
    sheet_.Text("E10", text_.Joined("Label11(5)", "Label11(2)"));
    sheet_.Text("B8", UnitsText(s.SelectedModel, s.UnitCount));
    sheet_.Text("C8", s.SelectedFanSpeed);
    sheet_.Number("F8", s.TempEfficiency, 1);
    sheet_.Number("F9", s.EnthalpyEfficiency, 1);
    sheet_.Text("F10", SoundLevel());
    sheet_.Text("B12", Numbered(2, text_.Phrase(kPhrases[1])));
    // Unlike Joined, these two put the unit caption inside parentheses themselves.
    sheet_.Text("B13", text_.Caption("Label30(2)") + "(" + text_.Caption("Label5(6)") + ")");
    sheet_.Text("B14", text_.Caption("Frequency(0)") + "(" + text_.Caption("Label5(7)") + ")");
    sheet_.Text("B15", text_.Joined("Label10(9)", "Label10(4)"));
    sheet_.Text("E13", text_.Joined("Label13(17)", "Label13(18)"));
    sheet_.Text("E14", text_.Joined("Label13(19)", "Label13(20)"));
    sheet_.Number("C13", s.TotalSupplyAir);
    sheet_.Text("C14", s.ChosenFrequency);
    sheet_.Number("C15", s.SupplyPressure);
    sheet_.Number("F13", s.PreHeaterPower, 0);
    sheet_.Number("F14", s.AfterHeaterPower, 0);
    sheet_.Text("B17", Numbered(3, text_.Phrase(kPhrases[2])));
    // The display temperatures come from the state's own display fields, not from the AirState.
    // Position i here belongs to kBlocks[i].
    const std::array<std::pair<double, const AirState*>, 5> states = {{
        {s.OutdoorTempDisplay, &s.OutdoorAir},
        {s.PreheatedTempDisplay, &s.PreheatedAir},
        {s.RoomTempDisplay, &s.RoomAir},
        {s.SupplyTempDisplay, &s.SupplyAir},
        {s.ReheatedTempDisplay, &s.ReheatedAir},
    }};
    for (std::size_t i = 0; i < kBlocks.size(); ++i) {
      WritePointBlock(static_cast<int>(i) + 1, kBlocks[i]);
      WriteValues(kBlocks[i], states[i].first, *states[i].second);
    }
    Pictures();
    return sheet_.Take();
  }

 private:

  // SelectedRecord indexes the catalogue; -1, or any row at or past catalogue.size(), leaves the
  // sound level cell empty.
  std::string SoundLevel() const {
    const SelectionSession& session = screen_.Session();
    const std::int32_t row = session.state.SelectedRecord;
    if (row < 0 || static_cast<std::size_t>(row) >= session.catalogue.size()) return {};
    return session.catalogue[static_cast<std::size_t>(row)].SoundLevel;
  }

  // The block's title and its four labels; its values follow separately.
  void WritePointBlock(int number, const PointBlock& block) {
    // For the first block this puts the title at B18 and the captions at B19 to B22.
    sheet_.Text(Name(block.labelColumn, block.firstValueRow - 1), Numbered(number, text_.Phrase(block.title)));
    for (int r = 0; r < 4; ++r) {
      const auto& pair = block.captions[static_cast<std::size_t>(r)];
      sheet_.Text(Name(block.labelColumn, block.firstValueRow + r), text_.Joined(pair[0], pair[1]));
    }
  }

  void WriteValues(const PointBlock& block, double displayTemp, const AirState& air) {
    const UnitSettings& units = screen_.Session().units;
    const int row = block.firstValueRow;
    sheet_.Number(Name(block.valueColumn, row), displayTemp);
    if (block.humidity == Humidity::AsHeld)
      sheet_.Number(Name(block.valueColumn, row + 1), air.rh);
    else
      sheet_.Text(Name(block.valueColumn, row + 1), WholeText(air.rh));
    sheet_.Number(Name(block.valueColumn, row + 2), HumidityShown(units, air.x));
    // The supply column of the screen shows kJ/kg unless Btu/lb is in force.
    const bool kilojoules =
        block.enthalpy == Enthalpy::SupplyColumn && EnthalpyUnitOf(units) != EnthalpyUnit::BtuPerLb;
    sheet_.Number(Name(block.valueColumn, row + 3), kilojoules ? RoundTenth(air.h) : EnthalpyShown(units, air.h));
  }

  // Each picture carries its pixel size for painting and its size in points for placing. The unit
  // drawing's 329 × 192 pixels become 246.75 × 144 points, and the chart's 700 × 400 become 525 ×
  // 300. The unit drawing sits 15 points left of and 7 above E27's corner.
  void Pictures() {
    ReportPicture unit;
    unit.kind = ReportPictureKind::UnitDiagram;
    // The optional is dereferenced directly, so the literal must name a valid cell.
    unit.anchor = *ParseCellName("E27");
    unit.left = -15;
    unit.top = -7;
    unit.pixelWidth = kReportUnitWidth;
    unit.pixelHeight = kReportUnitHeight;
    unit.width = PixelsToPoints(kReportUnitWidth);
    unit.height = PixelsToPoints(kReportUnitHeight);
    sheet_.Picture(unit);

    sheet_.Text("B39", Numbered(4, text_.Phrase(kPhrases[3])));
    ReportPicture chart;
    chart.kind = ReportPictureKind::PsychroChart;
    chart.anchor = *ParseCellName("B40");
    chart.pixelWidth = kReportChartWidth;
    chart.pixelHeight = kReportChartHeight;
    chart.width = PixelsToPoints(kReportChartWidth);
    chart.height = PixelsToPoints(kReportChartHeight);
    sheet_.Picture(chart);
  }

  const SelectionScreen& screen_;
  const ReportCaptions text_;
  ReportSheet sheet_;
};

}  // namespace

ReportContent BuildSelectionReport(const SelectionScreen& screen) {
  return SelectionSheet(screen).FillSelectionSheet();
}

std::span<const std::string_view> SelectionReportPhrases() { return kPhrases; }

}  // namespace vs
