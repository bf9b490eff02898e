// The names assistive tools read for the selection screen's fields and
// result labels: what the control holds, with its unit in force, built from
// the field table and the result-row table ("Outdoor dry bulb temperature
// (°F)", "Aerivo supply air enthalpy (kJ/kg)").
#pragma once

#include <string>

#include "core/units.h"
#include "ui/screen/result_row.h"
#include "ui/screen/screen_field.h"

namespace vs {

std::string FieldAccessibleName(const FieldDef& field, const UnitSettings& units);
std::string ResultAccessibleName(const ResultRow& row, const UnitSettings& units);

}  // namespace vs
