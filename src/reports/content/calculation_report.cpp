/*
 * Fills the calculation template's cells and pictures from a calculation screen.
 * BuildCalculationReport makes a one-use CalculationSheet, and its FillCalculationSheet runs each
 * section in turn. Each section writes texts and numbers through ReportSheet by cell name, reading
 * the screen's captions, session settings and calculation state. Temperatures are converted to the
 * display units, while the other values are written as stored or rounded. The finished
 * ReportContent is moved out at the end.
 */
#include "reports/content/calculation_report.h"

#include <array>
#include <string>

#include "core/numbers.h"
#include "core/units.h"
#include "economics/calculation.h"
#include "reports/content/report_sheet.h"
#include "reports/content/report_text.h"
#include "ui/calculation/calculation_screen.h"

namespace vs {

namespace {

// The sections pick these phrases by index and look them up by their text through Phrase, so
// reordering this array changes which heading lands in which cell.
constexpr std::array<std::string_view, 10> kPhrases = {
    "Selected Aerivo model && Fan Speed",
    "Heating (Winter)",
    "Cooling (Summer)",
    "Conditions",
    "Outdoor air (OA)",
    "Supply air (SA)",
    "Room air (RA)",
    "Outdoor air load",
    "Operation time",
    "Other conditions",
};
constexpr std::string_view kPayBack = "Pay Back";
// The ten phrases above plus the pay-back heading are every phrase the sheet passes to Phrase, and
// CalculationReportPhrases hands out this list.
constexpr std::array<std::string_view, 11> kAllPhrases = {
    kPhrases[0], kPhrases[1], kPhrases[2], kPhrases[3], kPhrases[4], kPhrases[5],
    kPhrases[6], kPhrases[7], kPhrases[8], kPhrases[9], kPayBack,
};

class CalculationSheet {
 public:
  // The screen and its state are held by reference, so the screen must outlive the sheet. The
  // sheet keeps every template sheet (tidySheets false) and writes numbers with the session's
  // decimal separator.
  explicit CalculationSheet(const CalculationScreen& screen)
      : screen_(screen),
        text_(screen.Captions()),
        payBack_(screen.PayBackCaptions()),
        st_(screen.State()),
        sheet_(std::string(kCalculationTemplate), false, screen.Session().decimalSeparator) {}

  // The cells land in the content in the order these sections write them. Take moves the content
  // out, so each CalculationSheet yields one report.
  ReportContent FillCalculationSheet() {
    Heading();
    Conditions();
    OutdoorAirLoad();
    OperationAndCosts();
    PayBack();
    sheet_.Text("B59", text_.Caption("Label5(3)"));
    Pictures();
    return sheet_.Take();
  }

 private:
  char Separator() const { return screen_.Session().decimalSeparator; }
  // Only temperatures pass through the unit conversion; values such as Out_RH, costs and hours are
  // written as the state holds them.
  double Temperature(double celsius) const { return TemperatureToDisplay(screen_.Session().units, celsius); }
  void SeasonHeads(std::string_view heating, std::string_view cooling) {
    sheet_.Text(heating, text_.Phrase(kPhrases[1]));
    sheet_.Text(cooling, text_.Phrase(kPhrases[2]));
  }

  // Both seasons' efficiencies are rounded to a tenth. The heating ones go in as grouped texts,
  // the cooling ones as number cells with one fixed decimal.
  void Heading() {
    sheet_.Text("B7", Numbered(1, ModelAndFanSpeedTitle(text_.Phrase(kPhrases[0]))));
    sheet_.Text("B8", UnitsText(st_.CalcModel, st_.CalcUnits));
    sheet_.Text("C8", st_.CalcFanSpeed);
    SeasonHeads("G8", "H8");
    sheet_.Text("F9", text_.Joined("Label1(3)", "Label4(10)"));
    sheet_.Text("F10", text_.Joined("Label1(32)", "Label4(12)"));
    const std::string& group = screen_.Session().currency.groupSeparator;
    sheet_.Text("G9", GroupedTenthText(st_.HeatingResult.TempEfficiency, Separator(), group));
    sheet_.Text("G10", GroupedTenthText(st_.HeatingResult.EnthalpyEfficiency, Separator(), group));
    sheet_.Number("H9", RoundTenth(st_.CoolingResult.TempEfficiency), 1);
    sheet_.Number("H10", RoundTenth(st_.CoolingResult.EnthalpyEfficiency), 1);
  }

  void Conditions() {
    const SeasonInput& h = st_.Inp_Heating;
    const SeasonInput& c = st_.Inp_Cooling;
    sheet_.Text("B12", Numbered(2, text_.Phrase(kPhrases[3])));
    sheet_.Text("B14", text_.Phrase(kPhrases[4]));
    SeasonHeads("C14", "D14");
    sheet_.Text("B15", text_.Joined("Label13(1)", "Label2(6)"));
    sheet_.Text("B16", text_.Joined("Label1(20)", "Label2(7)"));
    sheet_.Number("C15", Temperature(h.Out_Temp));
    sheet_.Number("D15", Temperature(c.Out_Temp));
    sheet_.Number("C16", h.Out_RH);
    sheet_.Number("D16", c.Out_RH);

    sheet_.Text("F14", text_.Phrase(kPhrases[5]));
    SeasonHeads("G14", "H14");
    sheet_.Text("F15", text_.Joined("Label13(5)", "Label13(0)"));
    sheet_.Text("F16", text_.Joined("Label13(6)", "Label13(2)"));
    sheet_.Number("G15", Temperature(st_.HeatingResult.SupplyTemp));
    sheet_.Number("H15", Temperature(st_.CoolingResult.SupplyTemp));
    sheet_.Number("G16", RoundTenth(st_.HeatingResult.SupplyRH), 1);
    sheet_.Number("H16", RoundTenth(st_.CoolingResult.SupplyRH), 1);

    sheet_.Text("B18", text_.Phrase(kPhrases[6]));
    SeasonHeads("C18", "D18");
    sheet_.Text("B19", text_.Joined("Label13(4)", "Label2(6)"));
    sheet_.Text("B20", text_.Joined("Label1(7)", "Label2(4)"));
    sheet_.Number("C19", Temperature(h.In_Temp));
    sheet_.Number("D19", Temperature(c.In_Temp));
    sheet_.Number("C20", h.In_RH);
    sheet_.Number("D20", c.In_RH);
  }

  void OutdoorAirLoad() {
    const SeasonResult& h = st_.HeatingResult;
    const SeasonResult& c = st_.CoolingResult;
    // Each load is the enthalpy difference times 1.2 times the air volume over 3600, rounded to
    // hundredths: a difference of 10 with an air volume of 360 gives 10 × 1.2 × 360 / 3600 = 1.2.
    // The differences are taken in opposite order for the two seasons.
    const auto load = [&](double dh) { return RoundHundredth(dh * 1.2 * st_.CalcAirVolume / 3600); };
    sheet_.Text("F18", text_.Phrase(kPhrases[7]));
    SeasonHeads("G18", "H18");
    sheet_.Text("F19", text_.Joined("Label1(24)", "Label4(0)"));
    sheet_.Text("F20", text_.Joined("Label1(14)", "Label4(6)"));
    sheet_.Number("G19", load(h.IndoorEnthalpy - h.SupplyEnthalpy), 2);
    sheet_.Number("H19", load(c.SupplyEnthalpy - c.IndoorEnthalpy), 2);
    sheet_.Number("G20", load(h.SupplyEnthalpy - h.OutdoorEnthalpy), 2);
    sheet_.Number("H20", load(c.OutdoorEnthalpy - c.SupplyEnthalpy), 2);
  }

  void OperationAndCosts() {
    const SeasonInput& h = st_.Inp_Heating;
    const SeasonInput& c = st_.Inp_Cooling;
    sheet_.Text("B22", text_.Phrase(kPhrases[8]));
    sheet_.Text("B23", text_.Caption("Label1(11)"));
    sheet_.Text("B24", text_.Caption("Label1(12)"));
    sheet_.Text("B25", text_.Caption("Label1(13)"));
    sheet_.Number("C23", h.Hour_Day, 0);
    sheet_.Number("C24", h.Day_Month, 0);
    sheet_.Number("C25", h.Month_Year, 0);
    sheet_.Number("D23", c.Hour_Day, 0);
    sheet_.Number("D24", c.Day_Month, 0);
    sheet_.Number("D25", c.Month_Year, 0);
    sheet_.Text("B27", text_.Phrase(kPhrases[9]));
    sheet_.Text("B28", text_.Caption("Label1(16)"));
    sheet_.Text("B29", text_.Caption("Label1(17)"));
    sheet_.Number("C28", h.Energy_Cost);
    sheet_.Number("D28", c.Energy_Cost);
    sheet_.Number("C29", h.Cop);
    sheet_.Number("D29", c.Cop);
  }

  void PayBack() {
    const CurrencyFormat& currency = screen_.Session().currency;
    sheet_.Text("B31", Numbered(3, text_.Phrase(kPayBack)));
    // Apart from the numbered heading, these captions come from the pay-back window's set, not the
    // calculation screen's.
    sheet_.Text("B32", payBack_.Caption("Label2(21)"));
    SeasonHeads("C33", "D33");
    sheet_.Text("B34", payBack_.Joined("Label2(17)", "Label2(2)"));
    // Money saved goes in as number cells in the general format, while the recovered loads are
    // plain texts and the prices and annual costs are currency texts.
    sheet_.Number("C34", SeasonMoneySaved(st_.Inp_Heating, st_.HeatingResult).ToDouble());
    sheet_.Number("D34", SeasonMoneySaved(st_.Inp_Cooling, st_.CoolingResult).ToDouble());
    sheet_.Text("B35", payBack_.Joined("Label2(15)", "Label2(0)"));
    sheet_.Text("C35", PlainText(st_.HeatingResult.RecoveredLoad, Separator()));
    sheet_.Text("D35", PlainText(st_.CoolingResult.RecoveredLoad, Separator()));
    sheet_.Text("C37", payBack_.Caption("Label2(11)"));
    sheet_.Text("D37", payBack_.Caption("Label2(19)"));
    sheet_.Text("C38", payBack_.Caption("Label7(0)"));
    sheet_.Text("D38", payBack_.Caption("Label2(10)"));
    sheet_.Text("B39", payBack_.Caption("Label2(7)"));
    sheet_.Text("B40", payBack_.Caption("Label2(8)"));
    sheet_.Text("B41", payBack_.Caption("Label2(9)"));
    sheet_.Text("C39", MoneyText(st_.PriceAerivo, currency));
    sheet_.Text("C40", MoneyText(st_.PriceSensible, currency));
    sheet_.Text("C41", MoneyText(st_.PriceConventional, currency));
    // Annual costs are shown in whole currency units, cut toward zero.
    sheet_.Text("D39", MoneyText(st_.AnnualCostAerivo.Truncated(), currency));
    sheet_.Text("D40", MoneyText(st_.AnnualCostSensible.Truncated(), currency));
    sheet_.Text("D41", MoneyText(st_.AnnualCostConventional.Truncated(), currency));
  }

  void Pictures() {
    ReportPicture heating;
    heating.kind = ReportPictureKind::HeatingLoadChart;
    // "F22" is a valid name, so the optional holds a cell here. The size in points is the window's
    // pixels converted and scaled by 0.8, while pixelWidth and pixelHeight keep the window's own
    // size for drawing.
    heating.anchor = *ParseCellName("F22");
    heating.pixelWidth = kReportLoadChartWidth;
    heating.pixelHeight = kReportLoadChartHeight;
    heating.width = PixelsToPoints(kReportLoadChartWidth) * kReportLoadChartScale;
    heating.height = PixelsToPoints(kReportLoadChartHeight) * kReportLoadChartScale;
    sheet_.Picture(heating);
    // The cooling chart lies beside the heating chart, whatever the widths
    // of the columns under them.
    ReportPicture cooling = heating;
    cooling.kind = ReportPictureKind::CoolingLoadChart;
    // The cooling chart shares the heating chart's anchor, top and size. Only its kind and its
    // offset differ, the offset being the heating chart's width plus the 5-point gap.
    cooling.left = heating.width + kReportLoadChartGap;
    sheet_.Picture(cooling);

    ReportPicture payBack;
    payBack.kind = ReportPictureKind::PayBackGraph;
    payBack.anchor = *ParseCellName("B43");
    payBack.pixelWidth = kReportPayBackWidth;
    payBack.pixelHeight = kReportPayBackHeight;
    payBack.width = PixelsToPoints(kReportPayBackWidth) * kReportPayBackScale;
    payBack.height = PixelsToPoints(kReportPayBackHeight) * kReportPayBackScale;
    sheet_.Picture(payBack);
  }

  const CalculationScreen& screen_;
  const ReportCaptions text_;
  const ReportCaptions payBack_;  // the pay-back window's
  const CalculationState& st_;
  ReportSheet sheet_;
};

}  // namespace

// The sheet is a temporary, so the screen only needs to live for this call.
ReportContent BuildCalculationReport(const CalculationScreen& screen) {
  return CalculationSheet(screen).FillCalculationSheet();
}

// The value is rounded to a tenth and given one fixed decimal. The group separator then goes in
// every three digits leftward from the decimal separator, stopping before any sign: 1234567.8 →
// "1234,567.8" → "1,234,567.8", and -1234.5 → "-1,234.5". Working right to left keeps the earlier
// positions valid, even for a separator of several characters.
std::string GroupedTenthText(double value, char decimalSeparator, std::string_view groupSeparator) {
  std::string text = FixedText(RoundTenth(value), 1, decimalSeparator);
  const std::size_t sign = text.front() == '-' ? 1 : 0;
  // With one decimal, the decimal separator sits second to last.
  const std::size_t point = text.size() - 2;  // one decimal
  for (std::size_t at = point; at > sign + 3; at -= 3) text.insert(at - 3, groupSeparator);
  return text;
}

std::span<const std::string_view> CalculationReportPhrases() { return kAllPhrases; }

}  // namespace vs
