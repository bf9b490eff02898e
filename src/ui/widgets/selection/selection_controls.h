// The controls of the selection window (Form2), each under its objectName,
// as the layout builds them and the binder fills them. The layout places
// them on the painted background; nothing here holds a rule.
#pragma once

#include <QString>
#include <array>
#include <string_view>
#include <vector>

#include "ui/selection/selection_fields.h"
#include "ui/widgets/common/bound_controls.h"

class QCheckBox;
class QLabel;
class QListWidget;

namespace vs {

class FormBackground;
class NumericField;
class OptionCircles;
class UnitDiagram;
class DiagramMarker;
class ctlGraphicButton;
class ctlGraphicCombo;
class ctlGraphicSpin;

struct FieldControls {
  SelField field;
  NumericField* text = nullptr;   // Text1(i)
  ctlGraphicSpin* spin = nullptr; // ctlGraphicSpin1(i)
};

struct SelectionControls {
  FormBackground* form = nullptr;
  std::vector<FieldControls> fields;  // in the field table's (tab) order

  OptionCircles* inletHeater = nullptr;     // 0 "Necessary", 1 "Unnecessary"
  OptionCircles* roomConditions = nullptr;  // 0 per person, 1 total supply air
  OptionCircles* preHeater = nullptr;       // 0 power, 1 outlet temperature
  OptionCircles* afterHeater = nullptr;     // 0 power, 1 outlet temperature

  ctlGraphicCombo* frequency = nullptr;  // ctlFrequencyCbo
  QListWidget* list1 = nullptr;          // the model list
  QListWidget* list2 = nullptr;          // hidden
  std::array<QCheckBox*, 4> fanSpeeds{};  // Check1(0..3)
  // Indexed as ctlGraphicButton1: 0 "Print", 1 "Specification",
  // 2 "Aerivo Economical Calculation", 3 "Psychometric chart".
  std::array<ctlGraphicButton*, 4> buttons{};
  std::array<UnitDiagram*, 2> diagrams{};   // AerivoImage(0) with heaters, (1) without
  std::array<DiagramMarker*, 7> markers{};  // NoImage(0..6)

  std::vector<ResultLabel> results;
  std::vector<CaptionLabel> captions;

  const FieldControls* Find(SelField field) const {
    for (const FieldControls& f : fields)
      if (f.field == field) return &f;
    return nullptr;
  }
};

// Builds every control of the selection screen on `form` at its place
// (sizes in pixels of the form's screen: twips × logicalDpiX / 1440).
SelectionControls BuildSelectionControls(FormBackground* form);

}  // namespace vs
