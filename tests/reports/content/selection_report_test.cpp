// The selection report's cells for fixed selection states: what is written
// where, as a number or a text, in the units and language in force.
#include <gtest/gtest.h>

#include <string>

#include "reports/content/report_cells.h"
#include "reports/content/selection_report.h"
#include "ui/selection/selection_screen_fixture.h"

namespace vs::test {
namespace {

// Every test starts from one catalogue row whose sound level is the text "27.5", which the report
// copies unchanged into F10.
class SelectionReportTest : public SelectionScreenTest {
 protected:
  // This runs before each test, so a test may edit catalogue[0], units, sep or phrases before it
  // calls Report.
  void SetUp() override {
    ModelRecord row = MakeRow({});
    row.SoundLevel = "27.5";
    catalogue.push_back(row);
  }

  // A fixed selection, written over whatever New computed.
  ReportContent Report() {
    // Open runs first so that the fixed fields below replace whatever it computed.
    Open();
    state.SelectedModel = "AVR-250";
    state.SelectedFanSpeed = "High";
    state.UnitCount = 2;
    // Record 0 is the row added in SetUp, the source of the sound level.
    state.SelectedRecord = 0;
    state.TempEfficiency = 72.4;
    state.EnthalpyEfficiency = 61;
    state.TotalSupplyAir = 500;
    state.SupplyPressure = 80;
    state.ChosenFrequency = "50";
    state.PreHeaterPower = 1200;
    state.AfterHeaterPower = 0;
    state.OutdoorTempDisplay = -5;
    // Each point is temperature, relative humidity, humidity ratio and enthalpy, matching the four
    // value cells of its block.
    state.OutdoorAir = {-5, 50.5, 8.46, 40.3};
    state.PreheatedTempDisplay = 5;
    state.PreheatedAir = {5, 49.5, 8.46, 26.25};
    state.RoomTempDisplay = 20;
    state.RoomAir = {20, 40, 5.84, 34.9};
    state.SupplyTempDisplay = 14;
    // Rounded directly, this humidity would give 79. The expected "80" shows it is rounded after
    // being written to 15 digits, where it reads 79.5.
    state.SupplyAir = {14, 79.49999999999999, 5.8, 28.66};
    state.ReheatedTempDisplay = 22;
    state.ReheatedAir = {22, 35.2, 5.8, 36.84};
    return BuildSelectionReport(*screen);
  }
};

// Efficiencies, air volume, pressure and heater powers are numbers shown through their cells'
// formats. The sound level and the frequency stay texts, and each section title carries its
// number.
TEST_F(SelectionReportTest, HeadingAndConditions) {
  const ReportContent r = Report();
  EXPECT_EQ(r.templateName, "Selection.xltx");
  EXPECT_TRUE(r.tidySheets);
  EXPECT_EQ(TextAt(r, "B7"), "1.Selected Aerivo model & Fan Speed");
  EXPECT_EQ(TextAt(r, "B8"), "AVR-250 x 2 unit");
  EXPECT_EQ(TextAt(r, "C8"), "High");
  EXPECT_EQ(TextAt(r, "E8"), "Heat exchange efficiency(%)");
  EXPECT_EQ(NumberAt(r, "F8"), 72.4);
  EXPECT_EQ(ShownAt(r, "F8"), "72.4");
  EXPECT_EQ(NumberAt(r, "F9"), 61);
  EXPECT_EQ(ShownAt(r, "F9"), "61.0");  // the cell's one-decimal format
  EXPECT_EQ(TextAt(r, "F10"), "27.5");
  EXPECT_EQ(TextAt(r, "B12"), "2.Selection Conditions");
  EXPECT_EQ(TextAt(r, "B13"), "Total supply air(m3/h)");
  EXPECT_EQ(TextAt(r, "B14"), "Power Supply(Hz)");
  EXPECT_EQ(NumberAt(r, "C13"), 500);
  EXPECT_EQ(TextAt(r, "C14"), "50");
  EXPECT_EQ(NumberAt(r, "C15"), 80);
  EXPECT_EQ(NumberAt(r, "F13"), 1200);
  EXPECT_EQ(NumberAt(r, "F14"), 0);
  EXPECT_EQ(TextAt(r, "B17"), "3.Psychromelric Points");
  EXPECT_EQ(TextAt(r, "B39"), "4.Psychometric chart");
}

// Each row of the table names a point's title cell and its four value cells. The loop checks
// titles and temperatures, and the lines after it check the rest.
TEST_F(SelectionReportTest, PointBlocksInKilojoules) {
  const ReportContent r = Report();
  struct Block {
    const char *title, *temp, *rh, *x, *h;
    const char* titleText;
    double t;
  };
  const Block blocks[] = {
      {"B18", "C19", "C20", "C21", "C22", "1.Outdoor air (OA)", -5},
      {"B23", "C24", "C25", "C26", "C27", "2.Outdoor air after Pre heater (OA')", 5},
      {"B28", "C29", "C30", "C31", "C32", "3.Room air (RA)", 20},
      {"B33", "C34", "C35", "C36", "C37", "4.Supply air (SA)", 14},
      {"E18", "F19", "F20", "F21", "F22", "5.Supply air after After heater (SA')", 22},
  };
  for (const Block& b : blocks) {
    SCOPED_TRACE(b.title);
    EXPECT_EQ(TextAt(r, b.title), b.titleText);
    EXPECT_EQ(NumberAt(r, b.temp), b.t);
  }
  // Outdoor and room air keep the humidity as entered; the others are whole texts.
  EXPECT_EQ(NumberAt(r, "C20"), 50.5);
  EXPECT_EQ(TextAt(r, "C25"), "50");
  EXPECT_EQ(NumberAt(r, "C30"), 40);
  EXPECT_EQ(TextAt(r, "C35"), "80");  // rounded from its 15-digit form 79.5
  EXPECT_EQ(TextAt(r, "F20"), "35");
  // Humidity ratios and enthalpies keep one decimal: 8.46 gives 8.5, 26.25 gives 26.3 and 28.66
  // gives 28.7.
  EXPECT_EQ(NumberAt(r, "C21"), 8.5);
  EXPECT_EQ(NumberAt(r, "C31"), 5.8);
  EXPECT_EQ(NumberAt(r, "C22"), 40.3);
  EXPECT_EQ(NumberAt(r, "C27"), 26.3);
  EXPECT_EQ(NumberAt(r, "C37"), 28.7);
  EXPECT_EQ(NumberAt(r, "F22"), 36.8);
  EXPECT_EQ(TextAt(r, "B19"), "Dry bulb temperature(°C)");
  EXPECT_EQ(TextAt(r, "E22"), "Enthalpy(kJ/kg)");
}

// Btu/lb brings lb/lb humidities with four decimals and the supply column in
// Btu/lb; kcal/kg leaves the supply column in kJ/kg.
TEST_F(SelectionReportTest, EnthalpyUnits) {
  units.Enthalpy = 2;
  ReportContent r = Report();
  // The humidity ratio goes to lb/lb as 8.46 / 1000 = 0.00846, rounded to four decimals: 0.0085.
  EXPECT_EQ(NumberAt(r, "C21"), 0.0085);
  EXPECT_EQ(NumberAt(r, "C36"), 0.0058);
  EXPECT_NEAR(NumberAt(r, "C22"), 17.3, 1e-12);   // 40.3 kJ/kg
  EXPECT_NEAR(NumberAt(r, "C37"), 12.3, 1e-12);   // 28.66 kJ/kg, as the supply column shows it
  EXPECT_EQ(TextAt(r, "B21").find("lb/lb") != std::string::npos, true) << TextAt(r, "B21");

  units.Enthalpy = 1;
  // Report runs Open again, so this second build follows the new unit setting.
  r = Report();
  EXPECT_EQ(NumberAt(r, "C21"), 8.5);
  EXPECT_NEAR(NumberAt(r, "C22"), 9.6, 1e-12);    // 40.3 / 4.18689
  EXPECT_NEAR(NumberAt(r, "F22"), 8.8, 1e-12);    // 36.84 / 4.18689
  EXPECT_EQ(NumberAt(r, "C37"), 28.7);            // still kJ/kg
}

// An empty sound level still writes F10, as an empty text. TextAt would flag a missing cell.
TEST_F(SelectionReportTest, NoSoundLevelGivesAnEmptyCell) {
  catalogue[0].SoundLevel.clear();
  EXPECT_EQ(TextAt(Report(), "F10"), "");
}

// sep changes only the shown texts; the stored numbers keep their values.
TEST_F(SelectionReportTest, DecimalCommaInTheTextsOnly) {
  sep = ',';
  const ReportContent r = Report();
  EXPECT_EQ(NumberAt(r, "F8"), 72.4);
  EXPECT_EQ(ShownAt(r, "F8"), "72,4");
  EXPECT_EQ(ShownAt(r, "C20"), "50,5");
}

// The wrapping shows which parts are looked up. Section numbers stay outside, and the efficiency
// label is two lookups: the name and the unit.
TEST_F(SelectionReportTest, TitlesThroughThePhraseList) {
  phrases = [](std::string_view key) { return "«" + std::string(key) + "»"; };
  const ReportContent r = Report();
  EXPECT_EQ(TextAt(r, "B7"), "1.«Selected Aerivo model & Fan Speed»");
  EXPECT_EQ(TextAt(r, "E18"), "5.«Supply air after After heater (SA')»");
  EXPECT_EQ(TextAt(r, "E8"), "«Heat exchange efficiency»«(%)»");
}

// The unit diagram is anchored at E27 and pulled up and left by the negative offsets. The chart is
// anchored at B40 with a fixed 525 × 300 size.
TEST_F(SelectionReportTest, Pictures) {
  const ReportContent r = Report();
  ASSERT_EQ(r.pictures.size(), 2u);
  EXPECT_EQ(r.pictures[0].kind, ReportPictureKind::UnitDiagram);
  EXPECT_EQ(CellName(r.pictures[0].anchor), "E27");
  EXPECT_EQ(r.pictures[0].left, -15);
  EXPECT_EQ(r.pictures[0].top, -7);
  EXPECT_EQ(r.pictures[1].kind, ReportPictureKind::PsychroChart);
  EXPECT_EQ(CellName(r.pictures[1].anchor), "B40");
  EXPECT_EQ(r.pictures[1].width, 525);
  EXPECT_EQ(r.pictures[1].height, 300);
}

}  // namespace
}  // namespace vs::test
