// Option values meant for a field of a screen's table: refused before they
// are typed when they lie outside the field's fixed range (usage error
// naming the option and the range), or when they hold what the field's keys
// cannot type (a fraction in a digits-only field).
#pragma once

#include <string>
#include <string_view>

#include "cli/option_values.h"
#include "ui/screen/screen_field.h"

namespace vs::cli {

// Whether the field takes whole numbers only: its keys are digits and its
// spin holds no fractions (InH2O, typed as digits, comes in hundredths).
bool FieldTakesWholeNumbers(const FieldDef& field, const UnitSettings& units);

// The field's fixed range as an option's range. `countNoun` names what a
// plain count counts ("persons"), shown after its range. Only for fields
// that have a fixed range.
ValueRange FieldOptionRange(const FieldDef& field, const UnitSettings& units, std::string_view countNoun = "");

// The number in `text` checked for the field: its fixed range when it has
// one, else only that it is a number the field's keys can type; the screen
// bounds the rest when the value is confirmed.
double FieldOptionValue(std::string_view what, std::string_view text, const FieldDef& field,
                        const UnitSettings& units, std::string_view countNoun = "");

// The field's range in every display unit of its quantity, as the help
// prints it: "m3/h 1-500, l/s 1-139, CFM 1-294, whole", "0-100 %".
std::string FieldRangesHelp(const FieldDef& field, std::string_view countNoun = "");

}  // namespace vs::cli
