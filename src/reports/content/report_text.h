// Texts both reports compose the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/screen/screen_captions.h"

namespace vs {

// "1." followed by the title.
std::string Numbered(int number, std::string_view title);
// The translated "Selected Aerivo model && Fan Speed" with each "&&" made "&"
// (the doubled ampersand is the label's escape, not the text).
std::string ModelAndFanSpeedTitle(std::string title);
// "AVR-250 x 2 unit".
std::string UnitsText(std::string_view model, std::int64_t count);
// A screen's captions and phrases in the language in force, as the reports
// put them in their cells.
class ReportCaptions {
 public:
  explicit ReportCaptions(const ScreenCaptions& captions) : captions_(captions) {}
  std::string Phrase(std::string_view key) const { return captions_.Phrase(key); }
  std::string Caption(std::string_view control) const { return captions_.Caption(control); }
  // Two captions joined without a blank: "Sound level" "(dB)".
  std::string Joined(std::string_view name, std::string_view unit) const { return Caption(name) + Caption(unit); }

 private:
  const ScreenCaptions& captions_;
};

// Points of a picture drawn at 96 pixels per inch.
inline double PixelsToPoints(double pixels) { return pixels * 0.75; }

}  // namespace vs
