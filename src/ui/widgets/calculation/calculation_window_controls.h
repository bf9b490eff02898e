// The controls of the economical calculation window (Form8), each under its
// objectName, as the layout builds them and the binder fills them. Nothing
// here holds a rule.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/calculation/calculation_fields.h"
#include "ui/widgets/common/bound_controls.h"

class QLabel;
class QWidget;

namespace vs {

class FormBackground;
class NumericField;
class ctlGraphicButton;
class ctlGraphicCombo;
class ctlGraphicSpin;

struct CalculationControls {
  FormBackground* form = nullptr;
  std::array<NumericField*, CalcField::Count> texts{};    // Text1(i)
  std::array<ctlGraphicSpin*, CalcField::Count> spins{};  // ctlGraphicSpin1(i); none for the air volume

  ctlGraphicCombo* frequency = nullptr;       // ctlFrequency "Power Supply"
  std::array<ctlGraphicCombo*, 2> models{};   // ctlModel(0) models, ctlModel(1) fan speeds
  // Indexed as ctlGraphicButton1: 0 "Print", 1 "Specification",
  // 2 "Aerivo Selection", 3 "Pay Back".
  std::array<ctlGraphicButton*, 4> buttons{};
  // Picture1(0) heating, Picture1(1) cooling: the outdoor-air-load bars.
  std::array<QWidget*, 2> pictures{};

  std::vector<ResultLabel> results;
  std::vector<CaptionLabel> unitCaptions;  // the unit labels the unit switch rewrites

  // The field whose text box is `widget`; -1 when none is.
  int FieldOf(const QWidget* widget) const;
};

// Builds every control of the calculation screen on `form` at its place
// (96 dpi design positions scaled to the form's screen).
CalculationControls BuildCalculationControls(FormBackground* form);

}  // namespace vs
