// The shipped templates filled with the reports of fixed states: each cell's
// type, value and kept style as the spreadsheet program reads them, and the
// pay-back graph that carries its "Can Not PayBack" message.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <pugixml.hpp>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "core/numbers.h"
#include "economics/calculation.h"
#include "paint/calculation_pictures.h"
#include "reports/content/calculation_report.h"
#include "reports/content/selection_report.h"
#include "reports/report_pictures.h"
#include "reports/report_printer.h"
#include "ui/calculation/calculation_fixture.h"
#include "ui/selection/selection_screen_fixture.h"
#include "zip_entry.h"

namespace vs::test {
namespace {

const std::string kTemplates = VS_DIST_DIR "/Template";


// A cell of the filled first sheet: its type, its text or value, its style.
struct SheetCellXml {
  std::string type, value, style;
};

class FilledSheet {
 public:
  explicit FilledSheet(const std::string& bytes) {
    sheet_.load_string(ZipEntry(bytes, "xl/worksheets/sheet1.xml").c_str());
    workbook_.load_string(ZipEntry(bytes, "xl/workbook.xml").c_str());
  }
  SheetCellXml Cell(const char* name) const {
    const std::string path = "//*[local-name()='c'][@r='" + std::string(name) + "']";
    const pugi::xml_node c = sheet_.select_node(path.c_str()).node();
    if (!c) return {"missing", "", ""};
    const std::string type = c.attribute("t").value();
    const std::string value = type == "inlineStr" ? c.child("is").child("t").text().get() : c.child("v").text().get();
    return {type, value, c.attribute("s").value()};
  }
  bool HasFormula() const { return sheet_.select_node("//*[local-name()='f']"); }
  std::vector<std::string> SheetNames() const {
    std::vector<std::string> names;
    for (const auto& s : workbook_.select_nodes("//*[local-name()='sheet']"))
      names.push_back(s.node().attribute("name").value());
    return names;
  }

 private:
  pugi::xml_document sheet_, workbook_;
};

class SelectionFillTest : public SelectionScreenTest {
 protected:
  FilledSheet Fill() {
    Open();
    state.SelectedModel = "AV-250";
    state.UnitCount = 3;
    state.TempEfficiency = 72.4;
    state.OutdoorAir = {0, 50.5, 8.46, 21.2};
    state.SupplyAir = {0, 49.5, 8.46, 21.2};
    const FilledReport filled =
        FillReport(BuildSelectionReport(*screen), ReportSources{&*screen, nullptr}, kTemplates);
    EXPECT_TRUE(filled.ok) << filled.message;
    return FilledSheet(filled.bytes);
  }
};

TEST_F(SelectionFillTest, CellsKeepTheirTypesAndStyles) {
  sep = ',';  // a German desktop: texts with ",", the file's numbers with "."
  units.Enthalpy = 2;
  const FilledSheet sheet = Fill();
  struct Case {
    const char* cell;
    const char* type;
    const char* value;
  } cases[] = {
      {"B8", "inlineStr", "AV-250 x 3 unit"},
      {"F8", "", "72.4"},          // a number, "." in the file
      {"C20", "", "50.5"},         // outdoor humidity as entered
      {"C35", "inlineStr", "50"},  // supply humidity as a whole text
      {"C21", "", "0.0085"},       // lb/lb, four decimals
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const SheetCellXml cell = sheet.Cell(c.cell);
    EXPECT_EQ(cell.type, c.type);
    EXPECT_EQ(cell.value, c.value);
    EXPECT_FALSE(cell.style.empty()) << "the template's style is kept";
  }
  EXPECT_NE(sheet.Cell("F8").style, sheet.Cell("B8").style);
  EXPECT_FALSE(sheet.HasFormula());
  EXPECT_EQ(sheet.SheetNames(), std::vector<std::string>{"Selection"});
}

class CalculationFillTest : public CalcScreenTest {};

TEST_F(CalculationFillTest, GermanTextsAndNumbers) {
  env.separator = ',';
  env.currency.decimalSeparator = ",";
  env.currency.groupSeparator = ".";
  env.currency.symbolBefore = false;
  OpenComputed();
  Enter(CalcField::UnitCount, "2");
  const FilledReport filled =
      FillReport(BuildCalculationReport(*screen), ReportSources{nullptr, screen.get()}, kTemplates);
  ASSERT_TRUE(filled.ok) << filled.message;
  const FilledSheet sheet(filled.bytes);
  const CalculationState& st = env.calculation;
  EXPECT_EQ(sheet.Cell("G9").type, "inlineStr");
  EXPECT_NE(sheet.Cell("G9").value.find(','), std::string::npos) << sheet.Cell("G9").value;
  EXPECT_EQ(sheet.Cell("H9").type, "");
  EXPECT_EQ(sheet.Cell("H9").value.find(','), std::string::npos) << sheet.Cell("H9").value;
  EXPECT_EQ(ParseInvariant(sheet.Cell("H9").value), RoundTenth(st.CoolingResult.TempEfficiency));
  EXPECT_EQ(sheet.Cell("C39").value, MoneyText(st.PriceAerivo, env.currency));
  // The calculation's sheet is not renamed: its template names it plainly.
  EXPECT_EQ(sheet.SheetNames(), std::vector<std::string>{"Calculation"});
}

// The graph is not redrawn while the units cannot pay back: the report's
// picture then carries the message, so an old graph never passes for a
// current one.
TEST_F(CalculationFillTest, TheMessageGoesWithAGraphThatCannotPayBack) {
  OpenComputed();
  Enter(CalcField::UnitCount, "2");
  const auto pictures = [this] {
    const CalculationSession& s = screen->Session();
    PayBackGraphTexts texts;
    texts.translate = screen->PayBackCaptions().Phrases();
    texts.currency = s.currency;
    texts.symbol = screen->PayBack().CurrencySymbol();
    texts.decimalSeparator = s.decimalSeparator;
    QImage plain(457, 160, QImage::Format_RGB32), report(457, 160, QImage::Format_RGB32);
    PaintPayBackGraph(plain, screen->PayBack().Graph(), texts, QStringLiteral("Arial"));
    PaintReportPicture(report, ReportPictureKind::PayBackGraph, ReportSources{nullptr, screen.get()});
    return std::make_pair(plain, report);
  };
  ASSERT_FALSE(screen->PayBack().CannotPayBackShown());
  auto [plain, report] = pictures();
  EXPECT_EQ(plain, report);

  for (PriceEntry& e : env.prices) e.AerivoPrice = 1e9;
  screen->PricesChanged();
  ASSERT_TRUE(screen->PayBack().CannotPayBackShown());
  std::tie(plain, report) = pictures();
  EXPECT_NE(plain, report);
}

}  // namespace
}  // namespace vs::test
