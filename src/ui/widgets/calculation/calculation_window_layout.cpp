// Builds the calculation screen's controls at their places on the painted
// background. Positions are in pixels at 96 dpi (15 twips each) and scale
// with the screen's logical dpi. Left: the selection (power supply, model,
// fan speed, units, air volume, static pressure), the operation times and
// costs, and the two load bar charts. Right: outdoor, indoor and supply air
// for heating and cooling, then the outdoor-air loads. The picture buttons
// run along the bottom.
#include <QLabel>

#include "controls/graphic_button.h"
#include "controls/graphic_combo.h"
#include "controls/graphic_spin.h"
#include "controls/picture_style.h"
#include "ui/calculation/calculation_captions.h"
#include "ui/calculation/calculation_results.h"
#include "ui/calculation/calculation_screen.h"
#include "ui/widgets/calculation/calculation_window_controls.h"
#include "ui/widgets/common/form_background.h"
#include "ui/widgets/common/form_parts.h"
#include "ui/widgets/common/numeric_field.h"

namespace vs {
namespace {

// Layout units in 96 dpi pixels: rows of the right column are 23 apart, heading bands 22 high,
// text fields 62 by 19.
constexpr int kRow = 23;
constexpr int kHeading = 22;
constexpr int kFieldW = 62;
constexpr int kFieldH = 19;

// Labels of our own that the caption table leaves out (the result rows'
// captions say the same).
struct OwnLabel {
  const char* name;
  const char* text;
};

// True for a label named in the screen's unit caption list.
bool IsUnitCaption(std::string_view name) {
  for (std::string_view control : CalculationScreen::UnitCaptionControls())
    if (control == name) return true;
  return false;
}

class Builder {
 public:
  // At 144 logical dpi the scale is 1.5; at 96 it is 1.
  explicit Builder(FormBackground* form) : form_(form), scale_(form->logicalDpiX() / 96.0) { c_.form = form; }

  // Rounds to the nearest pixel: at scale 1.5, S(23) is 34.5 plus 0.5, giving 35.
  int S(int v) const { return static_cast<int>(v * scale_ + 0.5); }
  QRect R(int x, int y, int w, int h) const { return QRect(S(x), S(y), S(w), S(h)); }

  using Look = LabelLook;

  QLabel* Label(std::string_view name, QRect r, Look look = Look::Caption) {
    auto* label = new QLabel(form_);
    label->setObjectName(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    label->setGeometry(r);
    StyleLabel(*label, *form_, look, S(3));
    // Unit captions are recorded so the binder can rewrite them after a unit switch.
    if (IsUnitCaption(name)) c_.unitCaptions.push_back({name, label});
    return label;
  }

  void Panel(int x, int y, int w, int h) { form_->AddPanel({R(x, y, w, h), S(kHeading)}); }

  void Field(int i, int x, int y) {
    const FieldDef& def = CalculationField(i);
    // The text box and its spin are made together; the spin's size, spacing and the field
    // rectangle all scale.
    const FieldWithSpin made = MakeFieldWithSpin(form_, def.textName, def.spinName, R(x, y, kFieldW, kFieldH),
                                                 QSize(S(kSpinSize.width()), S(kSpinSize.height())), S(1));
    c_.texts[static_cast<std::size_t>(i)] = made.text;
    c_.spins[static_cast<std::size_t>(i)] = made.spin;
  }

  void Result(std::string_view control, int x, int y) {
    const ResultRow* row = nullptr;
    // Looks up the result row by control name; an unknown name builds no label and adds no result.
    for (const ResultRow& candidate : CalculationResultRows())
      if (candidate.control == control) row = &candidate;
    if (!row) return;
    // Result labels are 18 pixels wider than input fields, 80 by 19.
    QLabel* label = Label(control, R(x, y, kFieldW + 18, kFieldH), Look::Result);
    form_->AddWell(label, FormBackground::Well::Result);
    c_.results.push_back({row, label});
  }

  ctlGraphicCombo* Combo(const char* name, int x, int y, int w) {
    auto* combo = new ctlGraphicCombo(form_);
    combo->setObjectName(name);
    // Placed one pixel above the row, with the width scaled and the combo's own height kept.
    combo->move(S(x), S(y - 1));
    combo->resize(S(w), combo->height());
    return combo;
  }

  FormBackground* Form() const { return form_; }
  CalculationControls& Controls() { return c_; }

 private:
  FormBackground* form_;
  double scale_;
  CalculationControls c_;
};

constexpr int kLeft = 10;
// The left column is wide enough for the bar charts' category names, which
// take the left third of each picture.
constexpr int kLeftW = 440;
// The right column starts 10 pixels after the left one ends (10 plus 440).
constexpr int kRight = 460;
constexpr int kRightW = 555;

// The right column's places: caption, heating and cooling values, unit.
constexpr int kCaptionX = kRight + 10;
// Columns at 470, 675, 790 and 905; the unit column ends at 1005 and the panel at 1015 (460 plus
// 555).
constexpr int kHeatX = kRight + 215;
constexpr int kCoolX = kRight + 330;
constexpr int kUnitX = kRight + 445;

void Selection(Builder& b) {
  const int x = kLeft, y = 8;
  // Height 22 plus 6 plus six rows of 25 plus 4 is 182, so the panel ends at 190, 8 above the next
  // panel at 198.
  b.Panel(x, y, kLeftW, kHeading + 6 + 6 * 25 + 4);
  b.Label("lblSelection", b.R(x + 8, y, 300, kHeading), Builder::Look::Heading);
  // This panel steps 25 per row, not kRow.
  int row = y + kHeading + 6;
  const int valueX = x + 170, valueW = 256;
  b.Label("lblPowerSupply", b.R(x + 10, row, 158, kFieldH));
  b.Controls().frequency = b.Combo("ctlFrequency", valueX, row, valueW);
  // The combos get English names here; the binder renames them after the captions beside them on
  // each fill.
  b.Controls().frequency->setAccessibleName(ShownCaption("Power Supply"));
  row += 25;
  b.Label("lblSelectedModels", b.R(x + 10, row, 158, kFieldH));
  b.Controls().models[0] = b.Combo("ctlModel(0)", valueX, row, valueW);
  b.Controls().models[0]->setAccessibleName("Selected Models");
  row += 25;
  b.Label("lblAirVolume", b.R(x + 10, row, 158, kFieldH));
  b.Controls().models[1] = b.Combo("ctlModel(1)", valueX, row, valueW);
  b.Controls().models[1]->setAccessibleName("Air volume");
  row += 25;
  b.Label("lblUnits", b.R(x + 10, row, 158, kFieldH));
  b.Field(CalcField::UnitCount, valueX, row);
  row += 25;
  b.Label("lblSupplyAirVolume", b.R(x + 10, row, 158, kFieldH));
  b.Field(CalcField::AirVolume, valueX, row);
  // The unit label sits 22 past the field's right edge, at 264, which leaves room for the spin.
  b.Label("Label2(0)", b.R(valueX + kFieldW + 22, row, 80, kFieldH), Builder::Look::Unit);
  row += 25;
  b.Label("lblSupplyStaticPressure", b.R(x + 10, row, 158, kFieldH));
  b.Field(CalcField::StaticPressure, valueX, row);
  b.Label("Label2(1)", b.R(valueX + kFieldW + 22, row, 80, kFieldH), Builder::Look::Unit);
}

void OperationTimes(Builder& b) {
  const int x = kLeft, y = 198;
  // Height 22 plus 6 plus five rows of 23 plus 4 is 147, ending at 345.
  b.Panel(x, y, kLeftW, kHeading + 6 + 5 * kRow + 4);
  b.Label("lblOperationTime", b.R(x + 8, y, 120, kHeading), Builder::Look::Heading);
  const int heatX = x + 170, coolX = x + 300;
  // Regular weight: the bold heads would not fit the narrow columns.
  b.Label("lblOperationHeading(0)", b.R(heatX - 4, y, 120, kHeading), Builder::Look::Unit);
  b.Label("lblOperationHeading(1)", b.R(coolX - 4, y, 120, kHeading), Builder::Look::Unit);
  const struct {
    const char* caption;
    int heating;
  } rows[] = {{"Label1(11)", CalcField::HeatingHours},
              {"Label1(12)", CalcField::HeatingDays},
              {"Label1(13)", CalcField::HeatingMonths},
              {"Label1(16)", CalcField::HeatingEnergyCost},
              {"Label1(17)", CalcField::HeatingCop}};
  int row = y + kHeading + 6;
  for (const auto& r : rows) {
    b.Label(r.caption, b.R(x + 10, row, 158, kFieldH));
    b.Field(r.heating, heatX, row);
    // The cooling field is the heating index plus one, so CalcField must keep each cooling field
    // right after its heating field.
    b.Field(r.heating + 1, coolX, row);
    row += kRow;
  }
}

void Pictures(Builder& b) {
  // Each box is (440 minus 8) / 2 = 216 wide, so two boxes and the 8 gap fill the left column;
  // they run from 372 to 634, above the buttons at 650.
  const int y = 372, w = (kLeftW - 8) / 2, h = 262;
  const char* colours[2] = {"background: rgb(255, 192, 192);", "background: rgb(192, 255, 255);"};
  const char* names[2] = {"Heating outdoor air load", "Cooling outdoor air load"};
  for (int i = 0; i < 2; ++i) {
    auto* picture = new QLabel(b.Form());
    picture->setObjectName(QString("Picture1(%1)").arg(i));
    picture->setGeometry(b.R(kLeft + i * (w + 8), y, w, h));
    picture->setStyleSheet(QString("%1 border: 1px solid rgb(120, 130, 150); color: rgb(70, 80, 96);")
                               .arg(colours[i]));
    picture->setAlignment(Qt::AlignCenter);
    picture->setWordWrap(true);
    // The window puts the season's bar chart in this box's place.
    picture->setAccessibleName(names[i]);
    // These plain labels are placeholders; the window deletes them and puts the bar charts in
    // their place.
    b.Controls().pictures[static_cast<std::size_t>(i)] = picture;
  }
}

// A panel of the right column with the season heads in its heading band.
int RightPanel(Builder& b, std::string_view heading, int y, int rows, const char* heatHead, const char* coolHead) {
  // Height grows with the rows: three rows give 22 plus 6 plus 69 plus 4, which is 101.
  b.Panel(kRight, y, kRightW, kHeading + 6 + rows * kRow + 4);
  b.Label(heading, b.R(kRight + 8, y, 205, kHeading), Builder::Look::Heading);
  // Only a panel given heads draws them; the callers here pass heads for the first panel only.
  if (heatHead) {
    b.Label(heatHead, b.R(kHeatX, y, 112, kHeading), Builder::Look::Heading);
    b.Label(coolHead, b.R(kCoolX, y, 112, kHeading), Builder::Look::Heading);
  }
  // The y of the panel's first row, just under its heading band.
  return y + kHeading + 6;
}

struct InputRow {
  const char* caption;
  int heating;  // the field of the heating column; the cooling one follows
  const char* unit;
};

struct ResultRowPlace {
  const char* caption;
  const char* heating;
  const char* cooling;
  const char* unit;
};

// Each row gets a caption, a heating and a cooling field and a unit label, one kRow below the
// last.
void Inputs(Builder& b, int row, std::initializer_list<InputRow> rows) {
  for (const InputRow& r : rows) {
    b.Label(r.caption, b.R(kCaptionX, row, 205, kFieldH));
    b.Field(r.heating, kHeatX, row);
    b.Field(r.heating + 1, kCoolX, row);
    b.Label(r.unit, b.R(kUnitX, row, 100, kFieldH), Builder::Look::Unit);
    row += kRow;
  }
}

void Results(Builder& b, int row, std::initializer_list<ResultRowPlace> rows) {
  for (const ResultRowPlace& r : rows) {
    b.Label(r.caption, b.R(kCaptionX, row, 205, kFieldH));
    b.Result(r.heating, kHeatX, row);
    b.Result(r.cooling, kCoolX, row);
    b.Label(r.unit, b.R(kUnitX, row, 100, kFieldH), Builder::Look::Unit);
    row += kRow;
  }
}

void Conditions(Builder& b) {
  int row = RightPanel(b, "lblOutdoorCondition", 8, 3, "lblHeating", "lblCooling");
  Inputs(b, row, {{"Label13(1)", CalcField::HeatingOutdoorTemp, "Label2(6)"},
                  {"Label1(20)", CalcField::HeatingOutdoorRh, "Label2(7)"}});
  // The enthalpy results take the third row, after the two input rows.
  Results(b, row + 2 * kRow,
          {{"lblOutdoorEnthalpy", "lblEnthalpy(0)", "lblEnthalpy(1)", "Label2(8)"}});

  // Panels sit at 8, 116, 224 and 378, each a few pixels below the end of the one before (109,
  // 217, 371).
  row = RightPanel(b, "lblIndoorCondition", 116, 3, nullptr, nullptr);
  Inputs(b, row, {{"Label13(4)", CalcField::HeatingIndoorTemp, "Label2(2)"},
                  {"Label1(7)", CalcField::HeatingIndoorRh, "Label2(4)"}});
  Results(b, row + 2 * kRow,
          {{"lblIndoorEnthalpy", "lblEnthalpy(2)", "lblEnthalpy(3)", "Label2(3)"}});

  row = RightPanel(b, "lblSupplyAir", 224, 5, nullptr, nullptr);
  Results(b, row,
          {{"Label13(5)", "Label3(14)", "Label3(17)", "Label13(0)"},
           {"Label13(6)", "Label3(15)", "Label3(18)", "Label13(2)"},
           {"lblSupplyEnthalpy", "Label3(16)", "Label3(19)", "Label13(3)"},
           {"Label1(3)", "Label3(30)", "Label3(31)", "Label4(10)"},
           {"Label1(32)", "Label3(32)", "Label3(33)", "Label4(12)"}});

  row = RightPanel(b, "lblOutdoorAirLoad", 378, 5, nullptr, nullptr);
  Results(b, row,
          {{"Label1(24)", "Label3(20)", "Label3(21)", "Label4(0)"},
           {"lblLoadSensible", "Label3(22)", "Label3(23)", "lblLoadSensibleUnit"},
           {"lblLoadConventional", "Label3(24)", "Label3(25)", "lblLoadConventionalUnit"},
           {"Label1(14)", "Label3(26)", "Label3(27)", "Label4(6)"},
           {"lblOutdoorAirRatio", "Label3(28)", "Label3(29)", "lblOutdoorAirRatioUnit"}});
}

void Buttons(Builder& b) {
  // Along the bottom in the order 2, 3, 0, 1.
  b.Controls().buttons = PlaceButtonRow(b.Form(), {2, 3, 0, 1}, QSize(b.S(230), b.S(30)), b.S(12),
                                        b.S(kLeft + 1005 / 2), b.S(650), [](const QString& name) {
                                          const auto text = DesignCaption(CalculationCaptions(), name.toStdString());
                                          return text ? ShownCaption(*text) : QString();
                                        });
}

}  // namespace

// A linear search over the text boxes; -1 when `widget` is null or is not one of them.
int CalculationControls::FieldOf(const QWidget* widget) const {
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == widget) return static_cast<int>(i);
  return -1;
}

CalculationControls BuildCalculationControls(FormBackground* form) {
  Builder b(form);
  Selection(b);
  OperationTimes(b);
  Pictures(b);
  Conditions(b);
  // The note sits under the outdoor-air-load panel, which ends at 525.
  b.Label("Label5(3)", b.R(kRight + 8, 534, kRightW - 16, 40), Builder::Look::Note);
  Buttons(b);
  CalculationControls& c = b.Controls();
  // Tab positions are the field indices, as Enter's rule takes them.
  for (std::size_t k = 1; k < c.texts.size(); ++k) QWidget::setTabOrder(c.texts[k - 1], c.texts[k]);
  return c;
}

}  // namespace vs
