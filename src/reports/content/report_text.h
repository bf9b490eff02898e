// Texts both reports compose the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vs {

// "1." followed by the title.
std::string Numbered(int number, std::string_view title);
// The translated "Selected Aerivo model && Fan Speed" with each "&&" made "&"
// (the doubled ampersand is the label's escape, not the text).
std::string ModelAndFanSpeedTitle(std::string title);
// "AVR-250 x 2 unit".
std::string UnitsText(std::string_view model, std::int64_t count);
// Points of a picture drawn at 96 pixels per inch.
inline double PixelsToPoints(double pixels) { return pixels * 0.75; }

}  // namespace vs
