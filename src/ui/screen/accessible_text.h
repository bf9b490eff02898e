// What assistive tools read for a screen's fields and results: a name that
// says what the control holds (its air stream, season or ventilation case,
// and its unit in force) and, for a result, the value shown with its unit.
// Built from the field table and the result-row tables, so every window
// names its controls the same way ("Outdoor air enthalpy (kJ/kg)",
// "Temp.Efficiency, Heating (%)", value "23.5 kJ/kg").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/units.h"
#include "ui/screen/result_row.h"
#include "ui/screen/screen_field.h"

namespace vs {

// The phrase of an English key in the language in force; empty: English.
using NameTranslation = std::function<std::string(std::string_view)>;

// The field's role with a capital ("Outdoor dry bulb temperature") in the
// language of `translate`, then its unit in force.
std::string FieldAccessibleName(const FieldDef& field, const UnitSettings& units,
                                const NameTranslation& translate = {});

// The row's caption with what its name qualifies it by: the air stream as
// a prefix ("Outdoor air enthalpy"), the season and the ventilation case as
// suffixes ("Money saved, Heating"), then the unit in parentheses.
std::string ResultAccessibleName(const ResultRow& row, const UnitSettings& units,
                                 std::string_view currencySymbol = "", const NameTranslation& translate = {});

// The text shown followed by its unit ("23.5 kJ/kg", "12 %"); the text
// alone without a unit or when it holds no number ("------"), and empty
// while nothing is shown.
std::string SpokenValue(std::string_view text, std::string_view unitText);
std::string ResultAccessibleValue(const ResultRow& row, std::string_view text, const UnitSettings& units,
                                  std::string_view currencySymbol = "");

}  // namespace vs
