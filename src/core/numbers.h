// Rounding and number texts shared by every layer. Screens, files and the
// command-line tool all go through these, so a figure rounds the same everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vs {

// Cuts the fraction toward zero.
double Fix(double v);

// Rounding to a tenth, a whole and a hundredth: Fix(10v + 0.5) / 10 and its kin
// for v >= 0; a negative value rounds as the mirror image of its positive
// (halves away from zero), so -3.44 -> -3.4 and -3.45 -> -3.5.
double RoundTenth(double v);
double RoundWhole(double v);
double RoundHundredth(double v);
// Rounds to a multiple of 1/scale by the same rule (scale 10000 for lb/lb').
double RoundScaled(double v, double scale);

// Conversion of a real to a whole number for a control or a stored integer:
// halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Values
// beyond the 64-bit range give its nearest limit; NaN gives 0.
std::int64_t ToIntegerHalfEven(double v);
// The same, brought into the 32-bit range (3e9 -> 2147483647).
std::int32_t ToInt32Saturated(double v);
// The same, limited to a 16-bit integer; nullopt when out of range.
std::optional<std::int16_t> ToInt16HalfEven(double v);

// The "#####0" pattern: a whole number, no grouping, rounded from the
// value's 15-significant-digit decimal form (the digits of its plain text),
// halves away from zero: 79.49999999999999 (plain text 79.5) -> "80",
// -2.5 -> "-3", -0.4 -> "0". Beyond 15 digits the form is padded with zeros
// (1e70 -> "1" and 70 zeros). Infinities and NaN give "inf", "-inf", "nan".
std::string WholeText(double v);

// The plain text of a number: at most 15 significant digits, no trailing
// zeros, `sep` as decimal separator, no grouping (1.8 * 20.3 + 32 -> "68.54").
// Very large or small magnitudes use an exponent ("1E+16", "1E-05").
// Every text reads back (ParseNumber) to a value with the same text; next to
// the largest double the last digit is cut, not rounded, for that. Infinities
// and NaN give "0".
std::string PlainText(double v, char sep = '.');

// A number in the user's number format (decimal separator `sep`): blanks
// around it, an optional sign, digits with at most one separator, an optional
// exponent. nullopt when the text is anything else.
std::optional<double> ParseNumber(std::string_view text, char sep);
// As ParseNumber, but 0 for a text that is not a number.
double ToNumber(std::string_view text, char sep);

// A number written with "." whatever the locale (data files, JSON, XML).
std::optional<double> ParseInvariant(std::string_view text);

// The leading number of a text, locale-independent ("230V" -> 230,
// " 50.5Hz" -> 50.5); 0 when the text does not start with a number.
double LeadingNumber(std::string_view text);

// Removes blanks (spaces and tabs) at both ends.
std::string_view Trim(std::string_view text);

}  // namespace vs
